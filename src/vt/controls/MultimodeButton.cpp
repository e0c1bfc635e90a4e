/*
 * Draws a push button whose on/off state is worked out by ButtonModeRules from presses and
 * releases, not by Qt's checked state. Qt's signals lead to OnInput and from there to SetState,
 * which stores the state, raises OnChanged and starts or stops the repeat timer. The signals are
 * connected at a Show event and disconnected at Hide, so user input counts only while the button
 * is shown. The timer exists only while repeating is set up, and its ticks report "on" again
 * without touching the state.
 */
#include "vt/controls/MultimodeButton.h"

#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/controls/Utils.h"

#include "platform/Clock.h"
#include "platform/qt/QtUiTimer.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Vt::Controls
{

namespace
{

constexpr int cLedSize = 7;
constexpr int cLedMargin = 4;

} // namespace

MultimodeButton::MultimodeButton(QWidget* parent) : MultimodeButton(QString(), parent)
{
}

// m_timers points into m_ownTimers, so it has to be declared after it in the class: members are
// initialised in the order of declaration.
MultimodeButton::MultimodeButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_ledPart(new Shape(this)),
      m_ownTimers(std::make_unique<Platform::QtUi::QtUiTimerFactory>()), m_timers(m_ownTimers.get()),
      m_tickCount(&Platform::Clock::TickCount)
{
    const Theme& theme = Theme::Application();
    // The brushes are only stored here; OnLoaded hands them to the LED once it is bound.
    m_ledBrush = theme.Brush(QStringLiteral("brushLedOn"));
    m_ledStrokeBrush = theme.Brush(QStringLiteral("brushBlack"));
    m_ledPart->setObjectName(QStringLiteral("PART_Led"));
    m_ledPart->hide();
    setCheckable(false);
    // Otherwise Enter in a dialog could press this button while another widget has the focus.
    setAutoDefault(false);
}

MultimodeButton::~MultimodeButton()
{
    // The timer goes before the factory that made it.
    m_timer.reset();
}

void MultimodeButton::SetClock(Platform::UiTimerFactory& timers, std::function<std::uint32_t()> tickCount)
{
    // A running setup is rebuilt with the new factory, and the old timer goes before its factory
    // is replaced. The new timer waits for the next change to on. The factory is kept by address,
    // so it must outlive its use here.
    const bool hadTimer = m_timer != nullptr;
    m_timer.reset();
    m_timers = &timers;
    m_tickCount = std::move(tickCount);
    if (hadTimer)
        SetIsRepeating(true);
}

void MultimodeButton::SetState(bool state)
{
    if (state == m_state)
        return;
    m_state = state;
    // The first "on" is reported here, and the timer adds the later ones. m_timer and m_state are
    // read after the event, so if a handler turns the button off again, the timer ends up stopped.
    OnChanged.Raise(m_id, m_state);
    if (m_timer)
    {
        if (m_state)
            m_timer->Start();
        else
            m_timer->Stop();
    }
    update();
}

void MultimodeButton::SetLedState(bool ledState)
{
    // Kept even without a bound LED, since OnLoaded applies it at the next show.
    m_ledState = ledState;
    if (m_led != nullptr)
        m_led->setVisible(ledState);
}

void MultimodeButton::SetMode(ButtonMode mode)
{
    if (mode == m_mode)
        return;
    // Stored before SetState, so a handler of a resulting change already sees the new mode.
    m_mode = mode;
    SetState(ButtonModeRules::OnModeSet(mode, m_state));
}

void MultimodeButton::SetIsRepeatingProperty(bool isRepeating)
{
    if (isRepeating == m_isRepeating)
        return;
    // Only this write is remembered. A direct call of SetIsRepeating lasts until the next show,
    // when OnLoaded applies m_isRepeating again.
    m_isRepeating = isRepeating;
    SetIsRepeating(isRepeating);
}

void MultimodeButton::SetIsRepeating(bool isRepeating)
{
    if (isRepeating)
    {
        // A timer that OnUnloaded left behind is used again and only needs its tick back.
        if (!m_timer)
        {
            m_timer = m_timers->CreateTimer();
            m_timer->SetInterval(cRepeatPeriodMs);
        }
        // Not started here: the next change to on starts it.
        m_timer->SetTick([this] { TimerTick(); });
    }
    else if (m_timer)
    {
        m_timer->Stop();
        // The callback holds this button, so it is dropped before the timer is given up.
        m_timer->SetTick(nullptr);
        m_timer.reset();
    }
}

void MultimodeButton::TimerTick()
{
    OnChanged.Raise(m_id, true);
}

void MultimodeButton::SetLedBrush(const QBrush& brush)
{
    m_ledBrush = brush;
    ApplyLedBrushes();
}

void MultimodeButton::SetLedStrokeBrush(const QBrush& brush)
{
    m_ledStrokeBrush = brush;
    ApplyLedBrushes();
}

void MultimodeButton::SetLedStrokeThickness(double thickness)
{
    m_ledStrokeThickness = thickness;
    ApplyLedBrushes();
}

void MultimodeButton::ApplyLedBrushes()
{
    // A Shape takes all three settings, while a label takes just the stroke brush, as its text
    // colour. With no LED bound, or one of another type, nothing happens.
    if (auto* shape = qobject_cast<Shape*>(m_led))
    {
        shape->SetFill(m_ledBrush);
        shape->SetStroke(m_ledStrokeBrush);
        shape->SetStrokeThickness(m_ledStrokeThickness);
    }
    else if (auto* text = qobject_cast<QLabel*>(m_led))
    {
        QPalette palette = text->palette();
        palette.setBrush(QPalette::WindowText, m_ledStrokeBrush);
        text->setPalette(palette);
    }
}

void MultimodeButton::OnLoaded()
{
    m_led = Utils::FindChild(this, QStringLiteral("PART_Led"));
    if (m_led != nullptr)
    {
        m_led->setVisible(m_ledState);
        ApplyLedBrushes();
    }
    SetIsRepeating(m_isRepeating);
    // A second Show without a Hide between must not connect again, or each press would be handled
    // twice.
    if (!m_pressed)
        m_pressed = connect(this, &QAbstractButton::pressed, this, [this] { OnInput(true); });
    if (!m_released)
        m_released = connect(this, &QAbstractButton::released, this, [this] { OnInput(false); });
}

void MultimodeButton::OnUnloaded()
{
    if (m_timer)
    {
        // The timer is silenced but kept; the next OnLoaded gives it a tick again or removes it,
        // depending on m_isRepeating.
        m_timer->Stop();
        m_timer->SetTick(nullptr);
    }
    disconnect(m_pressed);
    disconnect(m_released);
    // Empty handles are what makes OnLoaded connect again at the next show.
    m_pressed = {};
    m_released = {};
}

void MultimodeButton::OnInput(bool press)
{
    bool state = m_state;
    if (press)
    {
        // The press time is noted in this mode only, so in the others the held time passed on
        // release has no meaning.
        if (m_mode == ButtonMode::Intelligent)
            m_tickLastPress = m_tickCount();
        state = ButtonModeRules::OnPress(m_mode, m_state);
    }
    else
    {
        // Unsigned subtraction stays right when the counter wraps: pressed at 4294967290 and
        // released at 10 gives 16.
        const std::uint32_t held = m_tickCount() - m_tickLastPress;
        state = ButtonModeRules::OnRelease(m_mode, m_state, held);
    }
    SetState(state);
}

bool MultimodeButton::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        OnLoaded();
    else if (event->type() == QEvent::Hide)
        OnUnloaded();
    return QPushButton::event(event);
}

QSize MultimodeButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    // A text 30 pixels wide gives a width of 54; one of 10 pixels gets the minimum of 44.
    return {std::max(44, textWidth + 24), std::max(26, metrics.height() + 10)};
}

QSize MultimodeButton::minimumSizeHint() const
{
    return {28, 22};
}

void MultimodeButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    PlaceLed();
}

void MultimodeButton::PlaceLed()
{
    // The LED is in no layout, so each resize puts it back in the top right corner: at a width of
    // 100 its left edge is at 89.
    m_ledPart->setGeometry(width() - cLedMargin - cLedSize, cLedMargin, cLedSize, cLedSize);
}

void MultimodeButton::paintEvent(QPaintEvent*)
{
    const Theme& theme = Theme::Application();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels and inside the widget.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr double radius = 3.0;

    QColor top, bottom;
    // The colours build up: the state picks the pair, then being held down and being disabled each
    // darken it. m_state and isDown() are separate, so a button can be held down while its state
    // is off.
    if (m_state)
    {
        const QColor lit = theme.Color(QStringLiteral("brushButtonOn"));
        top = lit.lighter(118);
        bottom = lit.darker(112);
    }
    else
    {
        top = QColor(0x45, 0x4a, 0x52);
        bottom = QColor(0x31, 0x35, 0x3b);
    }
    if (isDown())
    {
        top = top.darker(118);
        bottom = bottom.darker(108);
    }
    if (!isEnabled())
    {
        top = top.darker(140);
        bottom = bottom.darker(140);
    }
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.setPen(QPen(QColor(0x0e, 0x0f, 0x11), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, radius, radius);

    // A faint top highlight gives the face its edge.
    if (!isDown())
    {
        painter.setPen(QPen(QColor(255, 255, 255, m_state ? 60 : 28), 1.0));
        painter.drawLine(QPointF(face.left() + radius, face.top() + 1.0),
                         QPointF(face.right() - radius, face.top() + 1.0));
    }
    if (hasFocus())
    {
        painter.setPen(QPen(theme.Color(QStringLiteral("brushAccent")), 1.0));
        painter.setBrush(Qt::NoBrush);
        // The ring runs inside the outline, with a smaller radius so that its corners follow those
        // of the face.
        painter.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.0, radius - 1.0);
    }

    // Disabled is tested first, so a disabled button that is on does not get white text.
    const QColor textColor = !isEnabled() ? theme.Color(QStringLiteral("brushTextDisabled"))
                             : m_state    ? QColor(Qt::white)
                                          : theme.Color(QStringLiteral("brushTextNormal"));
    painter.setPen(textColor);
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignCenter, text());
}

} // namespace Vt::Controls
