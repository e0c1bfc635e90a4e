#pragma once
// A periodic timer that ticks on the UI thread (a page's 100 ms update timer and the like).
#include <cstdint>
#include <functional>
#include <memory>

namespace Platform
{

class UiTimer
{
public:
    virtual ~UiTimer() = default;

    // The handler called on every tick, on the UI thread.
    virtual void SetTick(std::function<void()> tick) = 0;
    virtual void SetInterval(std::uint32_t milliseconds) = 0;
    virtual std::uint32_t Interval() const = 0;
    // Starting a running timer restarts its interval.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

// Makes the timers of one UI: Qt timers in the program, manual-clock timers in tests.
class UiTimerFactory
{
public:
    virtual ~UiTimerFactory() = default;
    virtual std::unique_ptr<UiTimer> CreateTimer() = 0;
};

} // namespace Platform
