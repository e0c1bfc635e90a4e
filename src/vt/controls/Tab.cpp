#include "vt/controls/Tab.h"

#include <QFontMetrics>
#include <QPainter>

namespace Vt::Controls
{
namespace
{

constexpr int cPaddingX = 14;
// Where a row of tabs is short of room, they give up padding down to this, never caption.
constexpr int cMinPaddingX = 4;
constexpr int cHeight = 28;
constexpr int cBarHeight = 3;

} // namespace

Tab::Tab(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Tab::SetBrushSelected(const QBrush& brush)
{
    m_brushSelected = brush;
    update();
}

QSize Tab::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.size(Qt::TextShowMnemonic, text()).width() + 2 * cPaddingX,
            std::max(cHeight, metrics.height() + 10)};
}

QSize Tab::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.size(Qt::TextShowMnemonic, text()).width() + 2 * cMinPaddingX, sizeHint().height()};
}

void Tab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    // The selected tab is disabled (it cannot be clicked again) but must look selected, not
    // greyed out.
    QColor textColor = palette().color(QPalette::Active, QPalette::ButtonText);
    if (isChecked())
    {
        const QBrush selected = m_brushSelected.style() == Qt::NoBrush
                                    ? palette().brush(QPalette::Active, QPalette::ButtonText)
                                    : m_brushSelected;
        QColor fill = palette().color(QPalette::Active, QPalette::Button);
        painter.fillRect(r, fill);
        painter.fillRect(QRect(r.left(), r.bottom() - cBarHeight + 1, r.width(), cBarHeight), selected);
        textColor = selected.color();
    }
    else if (!isEnabled())
    {
        textColor = palette().color(QPalette::Disabled, QPalette::ButtonText);
    }
    else if (underMouse() || isDown())
    {
        painter.fillRect(r, palette().color(QPalette::Active, QPalette::Button).lighter(115));
    }
    else
    {
        textColor = textColor.darker(125);
    }
    if (hasFocus())
    {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }
    painter.setPen(textColor);
    painter.setFont(font());
    // As every button draws it: "&&" shows one "&" (Utils::PlainButtonText), a lone "&" marks
    // the shortcut the button grabbed.
    painter.drawText(r.adjusted(0, 0, 0, -cBarHeight + 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace Vt::Controls
