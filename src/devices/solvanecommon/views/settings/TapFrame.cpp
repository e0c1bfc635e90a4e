/*
 * Turns a left release into Tapped and pointer entry into an outline. The enter and leave handlers
 * set m_outlined and request a repaint, and paintEvent only reads it.
 */
#include "devices/solvanecommon/views/settings/TapFrame.h"

#include "vt/controls/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace Devices::SolvaneCommon::Views::Settings
{

TapFrame::TapFrame(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_Hover);
}

TapFrame::~TapFrame() = default;

void TapFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Qt keeps sending mouse events to the pressed widget, so a release dragged outside arrives
    // here too and must be filtered out.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Tapped();
}

void TapFrame::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    // The predicate is asked once per entry; without one, hovering is allowed.
    m_outlined = !m_hoverAllowed || m_hoverAllowed();
    update();
}

void TapFrame::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    m_outlined = false;
    update();
}

void TapFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_outlined)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Vt::Controls::Theme::Application().Brush(QStringLiteral("brushGray")), 1.0));
    // The half-pixel inset keeps the 1-pixel pen inside the widget: a width of 100 draws from 0.5
    // to 99.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
}

} // namespace Devices::SolvaneCommon::Views::Settings
