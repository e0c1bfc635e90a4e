/*
 * Runs timers on a simulated time that Advance moves forward, so ticks happen on the caller's
 * thread in a fixed order. The clock keeps plain pointers to timers owned by whoever created them;
 * each side's destructor clears the other's link, so either may go first.
 */
#include "support/ManualClock.h"

#include <algorithm>

namespace Platform
{

ManualClock::~ManualClock()
{
    for (ManualTimer* timer : m_timers)
        timer->m_clock = nullptr;
}

std::unique_ptr<UiTimer> ManualClock::CreateTimer()
{
    auto timer = std::make_unique<ManualTimer>(*this);
    m_timers.push_back(timer.get());
    return timer;
}

void ManualClock::Remove(ManualTimer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

// With an interval of 30 started at 0, Advance(100) ticks at 30, 60 and 90 and leaves the next due
// at 120.
void ManualClock::Advance(std::uint32_t milliseconds)
{
    const std::uint64_t target = m_now + milliseconds;
    std::vector<ManualTimer*> firedAtZero;
    for (;;)
    {
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : m_timers)
        {
            if (!timer->m_running || timer->m_due > target)
                continue;
            if (timer->m_interval == 0 &&
                std::find(firedAtZero.begin(), firedAtZero.end(), timer) != firedAtZero.end())
                continue;
            if (!next || timer->m_due < next->m_due ||
                (timer->m_due == next->m_due && timer->m_startOrder < next->m_startOrder))
                next = timer;
        }
        if (!next)
            break;
        // After an earlier Advance a zero-interval timer's due time can lie behind m_now; max
        // keeps time from running backwards.
        m_now = std::max(m_now, next->m_due);
        // Set before the tick runs, so a Start called from within the tick has the last word.
        next->m_due = m_now + next->m_interval;
        if (next->m_interval == 0)
            firedAtZero.push_back(next); // a zero interval ticks once per Advance
        ++next->m_ticks;
        if (next->m_tick)
            next->m_tick();
    }
    m_now = target;
}

ManualTimer::~ManualTimer()
{
    if (m_clock)
        m_clock->Remove(this);
}

void ManualTimer::Start()
{
    m_running = true;
    if (!m_clock)
        return;
    m_due = m_clock->Now() + m_interval;
    m_startOrder = ++m_clock->m_startCounter;
}

} // namespace Platform
