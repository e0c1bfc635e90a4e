/*
 * Draws a round knob on a square child widget and turns it by mouse drag. The value is itself the
 * pointer's angle in degrees, clockwise from straight down, so nothing is scaled between the two.
 * The child's paint and mouse events arrive through eventFilter: a press starts a drag, moves pass
 * through GetAngle and SetPosition, and release, disabling or hiding ends it. m_hasCapture marks
 * the drag.
 */
#include "vt/controls/Dial.h"

#include "vt/controls/DialMath.h"
#include "vt/controls/Theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vt::Controls
{

namespace
{

constexpr double cRadiansPerDegree = std::numbers::pi / 180.0;

// QPainter arcs count counter-clockwise from three o'clock; dial angles clockwise from
// the knob's zero direction, which points down.
double ArcAngle(double dialAngle)
{
    // Dial angle 0 gives -90, six o'clock; 90 gives -180, nine o'clock.
    return -90.0 - dialAngle;
}

int Sixteenths(double degrees)
{
    // QPainter takes arc angles in sixteenths of a degree: 1.5 degrees become 24.
    return static_cast<int>(std::lround(degrees * 16.0));
}

} // namespace

Dial::Dial(QWidget* parent) : QWidget(parent), m_knob(new QWidget(this)), m_value(cDefaultMinimum)
{
    const Theme& theme = Theme::Application();
    m_bodyBrush = theme.Brush(QStringLiteral("brushDialBody"));
    m_veilBrush = theme.Brush(QStringLiteral("brushDialVeil"));
    m_foreground = theme.Brush(QStringLiteral("brushDialBlue"));

    m_knob->setObjectName(QStringLiteral("knob"));
    m_knob->setAttribute(Qt::WA_TranslucentBackground);
    // The knob is a plain QWidget, so its drawing and its dragging both depend on this filter.
    m_knob->installEventFilter(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetValue(m_value);
    UpdateVisualState();
}

void Dial::SetValueProperty(double value)
{
    // A value set from outside during a drag is dropped, so it cannot pull the knob away from the
    // mouse.
    if (m_hasCapture)
        return;
    SetValue(value);
}

double Dial::SetValue(double value)
{
    // Callers get back the value after clamping, which may differ from the one they passed.
    m_value = DialMath::Clamp(value, m_minimum, m_maximum);
    m_knob->update();
    return m_value;
}

void Dial::SetMinimum(double minimum)
{
    // Only the drawing follows at once; the stored value is not clamped to the new limit until the
    // next SetValue.
    m_minimum = minimum;
    m_knob->update();
}

void Dial::SetMaximum(double maximum)
{
    m_maximum = maximum;
    m_knob->update();
}

void Dial::SetBodyBrush(const QBrush& brush)
{
    m_bodyBrush = brush;
    m_knob->update();
}

void Dial::SetVeilBrush(const QBrush& brush)
{
    m_veilBrush = brush;
    m_knob->update();
}

void Dial::SetForeground(const QBrush& brush)
{
    m_foreground = brush;
    m_knob->update();
}

void Dial::SetDiameter(int diameter)
{
    m_diameter = std::max(8, diameter);
    updateGeometry();
}

double Dial::GetAngle(const QPointF& point) const
{
    const double w = m_knob->width();
    const double h = m_knob->height();
    // Into the knob's own frame: a quarter turn that takes "down" to "left".
    const double dx = point.x() - w / 2.0;
    const double dy = point.y() - h / 2.0;
    // On a 100 by 100 knob, the point (50, 100) straight below the centre is passed on as (0, 50),
    // and (0, 50) at the left as (50, 0).
    return DialMath::GetAngle(w / 2.0 - dy, h / 2.0 + dx, w, h);
}

void Dial::SetPosition(double angle)
{
    angle = DialMath::ConstrainAngle(angle, m_value, m_minimum, m_maximum);
    // Moves that come out at the current angle emit nothing.
    if (angle != m_value)
    {
        SetValue(angle);
        emit PropertyChanged(QStringLiteral("Value"));
    }
}

QPointF Dial::PointOf(double angle, double radiusFraction) const
{
    const double r = std::min(m_knob->width(), m_knob->height()) / 2.0 * radiusFraction;
    const double a = angle * cRadiansPerDegree;
    // Angle 90 at fraction 1 on a 100 pixel knob gives (0, 50), the left edge.
    return {m_knob->width() / 2.0 - std::sin(a) * r, m_knob->height() / 2.0 + std::cos(a) * r};
}

QSize Dial::sizeHint() const
{
    return {m_diameter, m_diameter};
}

QSize Dial::minimumSizeHint() const
{
    return sizeHint();
}

bool Dial::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_knob)
        return QWidget::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::Paint:
    {
        QPainter painter(m_knob);
        PaintKnob(painter);
        // True stops the event here, so the knob's own paint handling does not run after this
        // drawing.
        return true;
    }
    case QEvent::MouseButtonPress:
    // Qt sends a double-click in place of the second press, so it has to start a drag as well.
    case QEvent::MouseButtonDblClick:
        // A press alone leaves the value as it is; the first move changes it.
        m_hasCapture = true;
        return true;
    case QEvent::MouseMove:
        if (m_hasCapture)
            SetPosition(GetAngle(static_cast<QMouseEvent*>(event)->position()));
        return true;
    // On a release, buttons() holds those still down, so with two pressed the drag lasts until the
    // second is let go.
    case QEvent::MouseButtonRelease:
        // Releasing ends the capture, and losing the capture ends the drag.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            EndDrag();
        return true;
    default:
        return false;
    }
}

void Dial::EndDrag()
{
    if (!m_hasCapture)
        return;
    // Cleared before the signal, so that a slot which answers through SetValueProperty is not
    // turned away.
    m_hasCapture = false;
    emit PropertyChanged(QString());
}

void Dial::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int side = std::min(width(), height());
    // Centres the largest square that fits: a 120 by 100 dial gets a 100 pixel knob at x 10.
    m_knob->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

void Dial::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        // A disabled widget may not see the mouse release, so the drag is ended here.
        if (!isEnabled())
            EndDrag();
        UpdateVisualState();
    }
}

void Dial::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    EndDrag();
}

void Dial::UpdateVisualState()
{
    m_disabledState = !isEnabled();
    m_knob->update();
}

void Dial::PaintKnob(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(m_knob->width(), m_knob->height());
    if (side < 4.0)
        return;
    const QPointF centre(m_knob->width() / 2.0, m_knob->height() / 2.0);
    const double radius = side / 2.0;
    const double trackWidth = std::max(2.5, side * 0.085);
    // The pen is centred on the arc, so half its width plus a small margin comes off the radius. A
    // side of 100 gives a track of 8.5, an arc radius of 45.25 and a body radius of 34.
    const double arcRadius = radius - trackWidth / 2.0 - 0.5;
    const QRectF arcRect(centre.x() - arcRadius, centre.y() - arcRadius, 2 * arcRadius, 2 * arcRadius);

    // Track over the whole range, then the lit part from the minimum to the value.
    const double low = std::min(m_minimum, m_maximum);
    const double high = std::max(m_minimum, m_maximum);
    QPen track(Theme::Application().Color(QStringLiteral("brushDialTrack")), trackWidth, Qt::SolidLine,
               Qt::FlatCap);
    painter.setPen(track);
    // A negative span runs clockwise: a range of 30 to 330 starts at -120 and spans -300 degrees.
    painter.drawArc(arcRect, Sixteenths(ArcAngle(low)), Sixteenths(-(high - low)));
    if (m_value > m_minimum)
    {
        QPen lit(m_foreground, trackWidth, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(lit);
        painter.drawArc(arcRect, Sixteenths(ArcAngle(m_minimum)), Sixteenths(-(m_value - m_minimum)));
    }

    // The knob body with a soft drop shadow, a dark rim and a lighter top edge.
    const double bodyRadius = arcRadius - trackWidth / 2.0 - std::max(2.0, side * 0.07);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // Painted before the body and shifted down, so that only its lower rim stays visible.
    painter.drawEllipse(centre + QPointF(0.0, std::max(1.0, side * 0.025)), bodyRadius + 0.5,
                        bodyRadius + 0.5);
    painter.setBrush(m_bodyBrush);
    painter.setPen(QPen(QColor(0x0c, 0x0d, 0x0f), 1.0));
    painter.drawEllipse(centre, bodyRadius, bodyRadius);
    const double capRadius = bodyRadius * 0.78;
    QLinearGradient cap(centre.x(), centre.y() - capRadius, centre.x(), centre.y() + capRadius);
    cap.setColorAt(0.0, QColor(0x33, 0x37, 0x3d));
    cap.setColorAt(1.0, QColor(0x44, 0x49, 0x50));
    painter.setBrush(cap);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    painter.drawEllipse(centre, capRadius, capRadius);

    // The pointer.
    const double a = m_value * cRadiansPerDegree;
    // The same convention as PointOf: 0 points down, 90 to the left.
    const QPointF direction(-std::sin(a), std::cos(a));
    const double pointerWidth = std::max(2.0, side * 0.065);
    painter.setPen(QPen(QColor(0xf2, 0xf4, 0xf6), pointerWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + direction * (bodyRadius * 0.30), centre + direction * (bodyRadius * 0.86));

    if (m_disabledState)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_veilBrush);
        // The veil comes last and uses the full radius, so it dims the track and pointer along
        // with the body.
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace Vt::Controls
