#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace
{

TEST(Clock, TickCountAdvancesAcrossASleep)
{
    const std::uint32_t before = Platform::Clock::TickCount();
    Platform::Clock::Sleep(20);
    // Unsigned difference stays right across a wrap of the 32-bit count.
    const std::uint32_t elapsed = Platform::Clock::TickCount() - before;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 5000u);
}

} // namespace
