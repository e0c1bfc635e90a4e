/*
 * Builds a framed panel from a header row and a content area stacked in one vertical layout, and
 * paints the frame behind them. Caption text, template and brush changes all end in UpdateCaption,
 * which throws the caption widget away and makes a new one. Painting takes the height of the
 * header band from the laid-out header row, so the band follows the row's size.
 */
#include "vt/controls/ControlPanel.h"

#include "vt/controls/ElidedLabel.h"
#include "vt/controls/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Vt::Controls
{

namespace
{

constexpr double cCornerRadius = 4.0;

} // namespace

ControlPanel::ControlPanel(QWidget* parent)
    : QWidget(parent), m_topRow(new QWidget(this)), m_topRowLayout(new QGridLayout(m_topRow)),
      m_buttonPanel(new QWidget(m_topRow)), m_buttonLayout(new QHBoxLayout(m_buttonPanel)),
      m_layout(new QVBoxLayout(this))
{
    const Theme& theme = Theme::Application();
    // The brushes and the margin come first: the margin is applied a few lines below, and
    // UpdateCaption reads the caption brush.
    m_captionBrush = theme.Brush(QStringLiteral("brushTextNormal"));
    m_headerBorderBrush = theme.Brush(QStringLiteral("brushBorders"));
    m_headerMargin = QMargins(10, 5, 6, 5);

    m_topRow->setObjectName(QStringLiteral("topRow"));
    m_buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(4);
    m_topRowLayout->setContentsMargins(m_headerMargin);
    m_topRowLayout->setHorizontalSpacing(8);
    // Column 0 takes the spare width, which keeps the buttons at the right edge.
    m_topRowLayout->setColumnStretch(0, 1);
    m_topRowLayout->addWidget(m_buttonPanel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);

    // One pixel on each side keeps the children off the frame line that paintEvent draws.
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_topRow);
    // Item 1 of m_layout is either this stretch or the content's holder; SetContent relies on that
    // index.
    m_layout->addStretch(1);
    UpdateCaption();
}

void ControlPanel::AddButton(QWidget* button)
{
    m_buttonLayout->addWidget(button);
}

QList<QWidget*> ControlPanel::Buttons() const
{
    QList<QWidget*> buttons;
    for (int i = 0; i < m_buttonLayout->count(); ++i)
        if (QWidget* w = m_buttonLayout->itemAt(i)->widget())
            buttons.append(w);
    return buttons;
}

void ControlPanel::SetContent(QWidget* content)
{
    // Without this check, setting the current content again would delete the widget that is about
    // to be shown.
    if (content == m_content)
        return;
    // Deleting the widget also takes it out of its holder layout; with no content yet, deleting
    // null does nothing.
    delete m_content;
    m_content = content;
    // The content takes the place of the stretch below the header.
    delete m_layout->takeAt(1);
    if (m_content != nullptr)
    {
        auto* holder = new QVBoxLayout;
        holder->setContentsMargins(8, 6, 8, 8);
        holder->addWidget(m_content);
        // The stretch factor of 1 gives the content the height below the header, as the stretch it
        // replaces did.
        m_layout->addLayout(holder, 1);
    }
    else
    {
        m_layout->addStretch(1);
    }
}

void ControlPanel::SetCaptionTemplate(CaptionTemplate captionTemplate)
{
    m_captionTemplate = std::move(captionTemplate);
    UpdateCaption();
}

void ControlPanel::SetCaption(const QVariant& caption)
{
    m_caption = caption;
    UpdateCaption();
}

void ControlPanel::SetCaptionBrush(const QBrush& brush)
{
    m_captionBrush = brush;
    UpdateCaption();
}

void ControlPanel::SetMinCaptionHeight(double height)
{
    m_minCaptionHeight = height;
    // Rounded up so that the row is never lower than asked: 24.2 gives 25 pixels.
    m_topRow->setMinimumHeight(static_cast<int>(std::ceil(height)));
}

void ControlPanel::SetMinCaptionWidth(int width)
{
    // On the header row, not the panel: a minimum set on the panel would override what its
    // content's layout asks for.
    m_topRow->setMinimumWidth(std::max(0, width - 2));
}

void ControlPanel::SetHeaderBorderBrush(const QBrush& brush)
{
    m_headerBorderBrush = brush;
    update();
}

void ControlPanel::SetHeaderMargin(const QMargins& margin)
{
    m_headerMargin = margin;
    m_topRowLayout->setContentsMargins(margin);
}

void ControlPanel::UpdateCaption()
{
    // The old view goes first, which frees cell (0, 0) of the grid for the new one.
    delete m_captionView;
    m_captionView = nullptr;
    if (m_captionTemplate)
    {
        // The template gets only the caption, so m_captionBrush colours just the built-in label.
        // It may return null, and the cell then stays empty.
        m_captionView = m_captionTemplate(m_caption, m_topRow);
    }
    else
    {
        // Captions are often device or channel names: plain, and cut where the header is short.
        auto* label = new ElidedLabel(m_topRow);
        label->SetFullText(m_caption.toString());
        QFont font = label->font();
        font.setPixelSize(13);
        font.setBold(true);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setBrush(QPalette::WindowText, m_captionBrush);
        label->setPalette(palette);
        m_captionView = label;
    }
    if (m_captionView != nullptr)
    {
        m_captionView->setObjectName(QStringLiteral("caption"));
        m_topRowLayout->addWidget(m_captionView, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ControlPanel::paintEvent(QPaintEvent*)
{
    const Theme& theme = Theme::Application();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the one-pixel pen, centred on the path, covers whole pixels
    // and stays inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    QPainterPath outline;
    outline.addRoundedRect(frame, cCornerRadius, cCornerRadius);
    painter.fillPath(outline, theme.Brush(QStringLiteral("brushPanel")));

    // The header: a slightly lighter band, clipped to the rounded frame, with its border
    // line below.
    const QRectF header(frame.left(), frame.top(), frame.width(), m_topRow->geometry().bottom() + 1.0);
    // Save and restore confine the clip to the band, so the border line and the outline are drawn
    // unclipped.
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(header, theme.Brush(QStringLiteral("brushPanelHeader")));
    painter.restore();
    painter.setPen(QPen(m_headerBorderBrush, 1.0));
    // For a row at y 1 with height 30, bottom() is 30, the band ends at 31.5 and the line lies at
    // 32.
    painter.drawLine(QPointF(frame.left(), header.bottom() + 0.5),
                     QPointF(frame.right(), header.bottom() + 0.5));

    // Drawn last, so that the header band does not cover the outline.
    painter.setPen(QPen(theme.Brush(QStringLiteral("brushBorders")), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

} // namespace Vt::Controls
