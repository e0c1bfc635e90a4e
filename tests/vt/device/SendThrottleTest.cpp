#include "vt/device/models/impl/SendThrottle.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using Vt::Device::Models::Impl::SendThrottle;

// A manual clock: sleeping advances it, so the test sees every wait the throttle asks for.
struct ManualClock
{
    std::uint32_t now = 0;
    std::vector<std::uint32_t> sleeps;

    SendThrottle Make()
    {
        return SendThrottle([this] { return now; },
                            [this](std::uint32_t ms)
                            {
                                sleeps.push_back(ms);
                                now += ms;
                            });
    }
};

TEST(SendThrottle, GapZeroNeverWaits)
{
    ManualClock clock;
    auto throttle = clock.Make();
    for (int i = 0; i < 5; ++i)
        throttle.Wait(0);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(SendThrottle, ThirdDatagramWithinTheGapWaitsForIt)
{
    ManualClock clock;
    clock.now = 1000;
    auto throttle = clock.Make();
    throttle.Wait(10);
    throttle.Wait(10);
    EXPECT_TRUE(clock.sleeps.empty());
    clock.now += 1;
    throttle.Wait(10); // 1 ms after the second: waits the remaining 9
    EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{9}));
    throttle.Wait(10); // each further one waits a whole gap after its predecessor
    EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{9, 10}));
    clock.now += 10; // a gap of silence restarts the back-to-back allowance
    throttle.Wait(10);
    throttle.Wait(10);
    EXPECT_EQ(clock.sleeps.size(), 2u);
}

TEST(SendThrottle, ElapsedTimeIsTakenAcrossTheTickWrap)
{
    ManualClock clock;
    clock.now = 0xFFFFFFF0u;
    auto throttle = clock.Make();
    throttle.Wait(20);
    throttle.Wait(20);
    clock.now += 0x14; // wraps to 4: 20 ms later
    throttle.Wait(20);
    EXPECT_TRUE(clock.sleeps.empty());
    throttle.Wait(20);
    throttle.Wait(20);
    EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{20}));
}

} // namespace
