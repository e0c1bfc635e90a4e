/*
 * Decides from the tick of the last datagram and the length of the current run whether the caller
 * must sleep before the next one.
 */
#include "vt/device/models/impl/SendThrottle.h"

#include "platform/Clock.h"

namespace Vt::Device::Models::Impl
{

SendThrottle::SendThrottle()
    : SendThrottle([] { return Platform::Clock::TickCount(); },
                   [](std::uint32_t ms) { Platform::Clock::Sleep(ms); })
{
}

SendThrottle::SendThrottle(TickSource tick, Sleeper sleep)
    : m_tick(std::move(tick)), m_sleep(std::move(sleep))
{
}

void SendThrottle::Wait(std::uint32_t gapMs)
{
    std::uint32_t now = m_tick();
    const std::uint32_t elapsed = now - m_tickLastSent; // wraps with the tick count
    if (elapsed >= gapMs)
    {
        m_numLastSent = 0;
    }
    else if (m_numLastSent >= cMaxPacketsBackToBack)
    {
        // With a gap of 10, sends at 100 and 103 pass, and one at 105 sleeps 10 - 2 = 8. The run
        // is not reset here, so another send within the gap waits too.
        m_sleep(gapMs - elapsed);
        now = m_tick();
    }
    ++m_numLastSent;
    m_tickLastSent = now;
}

} // namespace Vt::Device::Models::Impl
