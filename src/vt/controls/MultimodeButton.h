#pragma once
// A push button whose on/off state follows one of the six button modes, with an optional
// LED element ("PART_Led") that shows a separate state driven by the view, and an optional
// repeat that announces "on" again every 500 ms while the button is on.
//
// Only the user's presses and releases and writes of State or Mode change the state;
// OnChanged is raised once per change, with (Id, state), and by every repeat tick.
#include "vt/controls/ButtonMode.h"

#include "platform/UiTimer.h"
#include "vt/lib/Event.h"

#include <QBrush>
#include <QMetaObject>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <memory>

namespace Vt::Controls
{

class MultimodeButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QBrush LedBrush READ LedBrush WRITE SetLedBrush)
    Q_PROPERTY(QBrush LedStrokeBrush READ LedStrokeBrush WRITE SetLedStrokeBrush)
    Q_PROPERTY(double LedStrokeThickness READ LedStrokeThickness WRITE SetLedStrokeThickness)
    Q_PROPERTY(bool IsRepeating READ IsRepeating WRITE SetIsRepeatingProperty)
    Q_PROPERTY(int Mode READ ModeValue WRITE SetModeValue)
    Q_PROPERTY(int Id READ Id WRITE SetId)

public:
    static constexpr std::uint32_t cHoldDelayMs = ButtonModeRules::cHoldDelayMs;
    static constexpr std::uint32_t cRepeatPeriodMs = 500;

    explicit MultimodeButton(QWidget* parent = nullptr);
    explicit MultimodeButton(const QString& text, QWidget* parent = nullptr);
    ~MultimodeButton() override;

    // Where the button takes its repeat timer and the millisecond tick count of the hold
    // rule from. By default: Qt's precise timers, whose timeouts are scheduled from the
    // previous due time so that the repeat does not drift, and the system tick count.
    void SetClock(Platform::UiTimerFactory& timers, std::function<std::uint32_t()> tickCount);

    bool State() const { return m_state; }
    void SetState(bool state);
    bool LedState() const { return m_ledState; }
    void SetLedState(bool ledState);

    ButtonMode Mode() const { return m_mode; }
    void SetMode(ButtonMode mode);
    int ModeValue() const { return static_cast<int>(m_mode); }
    void SetModeValue(int mode) { SetMode(static_cast<ButtonMode>(mode)); }

    bool IsRepeating() const { return m_isRepeating; }
    void SetIsRepeatingProperty(bool isRepeating);

    QBrush LedBrush() const { return m_ledBrush; }
    void SetLedBrush(const QBrush& brush);
    QBrush LedStrokeBrush() const { return m_ledStrokeBrush; }
    void SetLedStrokeBrush(const QBrush& brush);
    double LedStrokeThickness() const { return m_ledStrokeThickness; }
    void SetLedStrokeThickness(double thickness);

    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }

    // (Id, state) on every change of the state and every repeat tick.
    Vt::Lib::Event<std::int32_t, bool> OnChanged;

    // Loaded and unloaded follow showing and hiding; a parent may also call them.
    void OnLoaded();
    void OnUnloaded();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInput(bool press);
    void SetIsRepeating(bool isRepeating);
    void TimerTick();
    void ApplyLedBrushes();
    void PlaceLed();

    bool m_state = false;
    bool m_ledState = false;
    ButtonMode m_mode = ButtonMode::Momentary;
    bool m_isRepeating = false;
    int m_id = 0;
    QBrush m_ledBrush;
    QBrush m_ledStrokeBrush;
    double m_ledStrokeThickness = 1.0;
    std::uint32_t m_tickLastPress = 0;

    QWidget* m_ledPart;       // the template's LED element
    QWidget* m_led = nullptr; // found when loaded
    std::unique_ptr<Platform::UiTimerFactory> m_ownTimers;
    Platform::UiTimerFactory* m_timers;
    std::function<std::uint32_t()> m_tickCount;
    std::unique_ptr<Platform::UiTimer> m_timer;
    QMetaObject::Connection m_pressed;
    QMetaObject::Connection m_released;
};

} // namespace Vt::Controls
