#pragma once
// The system tick count and a blocking sleep: the time base of polling, time-outs and the
// send throttle.
#include <cstdint>

namespace Platform
{

class Clock
{
public:
    // Milliseconds since an arbitrary start, 32 bits, wrapping like the system tick count.
    static std::uint32_t TickCount();

    // Blocks the calling thread for the given number of milliseconds.
    static void Sleep(std::uint32_t milliseconds);
};

// Raises the system timer resolution to 1 ms for its lifetime. Linux timers are already
// fine-grained, so this is a no-op kept so that the call sites read as designed.
class TimerResolutionScope
{
public:
    TimerResolutionScope() = default;
    TimerResolutionScope(const TimerResolutionScope&) = delete;
    TimerResolutionScope& operator=(const TimerResolutionScope&) = delete;
};

} // namespace Platform
