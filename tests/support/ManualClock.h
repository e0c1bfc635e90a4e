#pragma once
// A manual clock for tests: time moves only when the test advances it, and the UI timers it
// made tick as they fall due, in order of their due times. Create it before its timers and
// destroy it after them.
#include "platform/UiTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

class ManualTimer;

class ManualClock : public UiTimerFactory
{
public:
    explicit ManualClock(std::uint32_t start = 0) : m_now(start) {}
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock() override;

    std::unique_ptr<UiTimer> CreateTimer() override;

    // The current time as a 32-bit wrapping millisecond tick count.
    std::uint32_t TickCount() const { return static_cast<std::uint32_t>(m_now); }
    // A tick source for code that takes one (std::function<std::uint32_t()>).
    std::function<std::uint32_t()> TickSource() const
    {
        return [this] { return TickCount(); };
    }

    // Moves time forward, ticking every timer that falls due on the way, at its due time.
    void Advance(std::uint32_t milliseconds);

private:
    friend class ManualTimer;
    std::uint64_t Now() const { return m_now; }
    void Remove(ManualTimer* timer);

    std::uint64_t m_now;
    std::uint64_t m_startCounter = 0;
    std::vector<ManualTimer*> m_timers;
};

class ManualTimer : public UiTimer
{
public:
    explicit ManualTimer(ManualClock& clock) : m_clock(&clock) {}
    ManualTimer(const ManualTimer&) = delete;
    ManualTimer& operator=(const ManualTimer&) = delete;
    ~ManualTimer() override;

    void SetTick(std::function<void()> tick) override { m_tick = std::move(tick); }
    void SetInterval(std::uint32_t milliseconds) override { m_interval = milliseconds; }
    std::uint32_t Interval() const override { return m_interval; }
    void Start() override;
    void Stop() override { m_running = false; }
    bool IsRunning() const override { return m_running; }

    std::uint32_t TickCountSoFar() const { return m_ticks; }

private:
    friend class ManualClock;
    ManualClock* m_clock;
    std::function<void()> m_tick;
    std::uint32_t m_interval = 0;
    bool m_running = false;
    std::uint64_t m_due = 0;
    std::uint64_t m_startOrder = 0;
    std::uint32_t m_ticks = 0;
};

} // namespace Platform
