#pragma once
// Spaces the datagrams of one transport: two may leave back to back; each further one within
// the gap of its predecessor waits until the gap has passed. The clock is injectable so the
// rule can be checked without real time.
#include <cstdint>
#include <functional>

namespace Vt::Device::Models::Impl
{

class SendThrottle
{
public:
    using TickSource = std::function<std::uint32_t()>;
    using Sleeper = std::function<void(std::uint32_t)>;

    static constexpr std::uint32_t cMaxPacketsBackToBack = 2;

    // Defaults to the system tick count and a blocking sleep.
    SendThrottle();
    SendThrottle(TickSource tick, Sleeper sleep);

    // Runs before every single datagram handed to the hub; blocks the caller when needed.
    void Wait(std::uint32_t gapMs);

private:
    TickSource m_tick;
    Sleeper m_sleep;
    std::uint32_t m_numLastSent = 0;
    std::uint32_t m_tickLastSent = 0;
};

} // namespace Vt::Device::Models::Impl
