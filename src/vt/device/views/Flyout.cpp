/*
 * Shows a small confirmation pop-up beside an anchor widget and reports its opening and closing.
 * SetConfirmation fills it once; each ShowAt then emits Opening, measures, places and shows it,
 * and hideEvent emits Closed.
 */
#include "vt/device/views/Flyout.h"

#include "vt/controls/Theme.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace Vt::Device::Views
{

Flyout::Flyout(QWidget* owner) : QFrame(owner, Qt::Popup)
{
    setObjectName(QStringLiteral("flyout"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette palette = Controls::Theme::Application().Palette();
    palette.setColor(QPalette::Window,
                     Controls::Theme::Application().Color(QStringLiteral("brushPanelHeader")));
    setPalette(palette);
}

void Flyout::ShowAt(QWidget& anchor)
{
    // Comes before adjustSize, so that whatever the owner changes in its handler counts in the
    // measured size.
    emit Opening();
    adjustSize();
    // Inside the anchor's window (and its screen): a confirmation past the window's edge is cut
    // off or lands on another program.
    const QWidget* window = anchor.window();
    QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (const QScreen* screen = anchor.screen())
        area = area.intersected(screen->availableGeometry());
    const QPoint top = anchor.mapToGlobal(QPoint(0, 0));
    QPoint at(top.x(), top.y() + anchor.height() + 2);
    // QRect::bottom() is top + height - 1, hence the + 1. In an area 0 to 600, an anchor at y 560
    // and 24 high puts a flyout 100 high at 586, ending at 686; it moves up to 560 - 100 - 2 =
    // 458.
    if (at.y() + height() > area.bottom() + 1 && top.y() - height() - 2 >= area.top())
        at.setY(top.y() - height() - 2);
    // The left edge is applied last, so it wins when the flyout is wider than the area; the top
    // edge does likewise in the next step.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height())));
    move(at);
    show();
}

void Flyout::SetConfirmation(const QString& text, const QString& checkText, const QString& buttonText)
{
    // A widget takes one layout, which is why a second call cannot refill the flyout.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("flyoutText"));
    label->setWordWrap(true);
    label->setMinimumWidth(200);
    layout->addWidget(label);
    if (!checkText.isEmpty())
    {
        m_checkBox = new QCheckBox(checkText, this);
        m_checkBox->setObjectName(QStringLiteral("checkBox"));
        layout->addWidget(m_checkBox);
    }
    m_button = new QPushButton(buttonText, this);
    m_button->setObjectName(QStringLiteral("buttonConfirm"));
    layout->addWidget(m_button, 0, Qt::AlignRight);
}

void Flyout::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit Closed();
}

} // namespace Vt::Device::Views
