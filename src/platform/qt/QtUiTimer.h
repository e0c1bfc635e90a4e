#pragma once
// UI timers over QTimer: they tick in the thread that made them (the Qt main thread).
#include "platform/UiTimer.h"

#include <QTimer>

#include <functional>

namespace Platform::QtUi
{

class QtUiTimer : public Platform::UiTimer
{
public:
    QtUiTimer();

    void SetTick(std::function<void()> tick) override { m_tick = std::move(tick); }
    void SetInterval(std::uint32_t milliseconds) override;
    std::uint32_t Interval() const override;
    void Start() override { m_timer.start(); }
    void Stop() override { m_timer.stop(); }
    bool IsRunning() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};

class QtUiTimerFactory : public Platform::UiTimerFactory
{
public:
    std::unique_ptr<Platform::UiTimer> CreateTimer() override;
};

} // namespace Platform::QtUi
