/*
 * Checks the hand-driven clock and dispatcher, which fire timers and run posted work only when the
 * test calls Advance or RunAll, so the expected order is exact.
 */
#include "support/ManualClock.h"
#include "support/ManualDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Platform::ManualClock;

TEST(ManualClock, TimersTickAtTheirDueTimesInOrder)
{
    ManualClock clock(100);
    std::vector<std::string> ticks;
    auto fast = clock.CreateTimer();
    auto slow = clock.CreateTimer();
    fast->SetInterval(100);
    slow->SetInterval(250);
    fast->SetTick([&] { ticks.push_back("fast@" + std::to_string(clock.TickCount())); });
    slow->SetTick(
        [&]
        {
            ticks.push_back("slow@" + std::to_string(clock.TickCount()));
            fast->Stop(); // a handler may stop another timer
        });
    fast->Start();
    slow->Start();
    // Moves from 100 to 500. The fast timer is due at 200 and 300, the slow one at 350, where it
    // stops the fast one before its tick at 400. The slow one's next tick would be 600, beyond the
    // end.
    clock.Advance(400);
    EXPECT_EQ(ticks, (std::vector<std::string>{"fast@200", "fast@300", "slow@350"}));
    EXPECT_EQ(clock.TickCount(), 500u);
    slow->Stop();
    clock.Advance(1000);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(ManualDispatcher, RunsQueuedWorkInOrderIncludingWorkQueuedMeanwhile)
{
    Platform::ManualDispatcher dispatcher;
    std::vector<int> order;
    dispatcher.Post(
        [&]
        {
            order.push_back(1);
            dispatcher.Post([&] { order.push_back(3); });
        });
    dispatcher.Post([&] { order.push_back(2); });
    EXPECT_EQ(dispatcher.PendingCount(), 2u);
    // Two were pending, but the count is 3: the first item posts another, which runs in the same
    // call behind the second.
    EXPECT_EQ(dispatcher.RunAll(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(dispatcher.HasThreadAccess());
}

} // namespace
