/*
 * Takes time from the steady clock, so setting the wall clock does not disturb measured intervals.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace Platform
{

std::uint32_t Clock::TickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits: 4294967296 ms, about 49.7 days, becomes 0.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void Clock::Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace Platform
