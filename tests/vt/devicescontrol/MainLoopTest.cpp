// The devices page's main loop over a manual clock: an update on every tick, a poll once more
// than 984 ms have passed, also across the wrap of the 32-bit tick count.
#include "vt/devicescontrol/MainLoop.h"

#include "platform/UnhandledException.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{

using Vt::DevicesControl::MainLoop;

// Runs the loop on a clock that moves only when a test advances it. The callbacks capture the
// fixture, so the loop is declared last: everything they touch is built before it and destroyed
// after it.
struct LoopFixture : ::testing::Test
{
    explicit LoopFixture(std::uint32_t start = 50'000) : clock(start) {}

    // Notes the time before it can fail, so failed polls are counted too. With failPolls it throws
    // straight out of the call; with pending set it returns a task that the test finishes later;
    // otherwise the task is already complete.
    Vt::Lib::Task<> Poll(std::uint32_t now)
    {
        polls.push_back(now);
        if (failPolls)
            throw std::runtime_error("poll failed");
        return pending ? pending->GetTask() : Vt::Lib::Task<>::Completed();
    }

    Platform::ManualClock clock;
    int updates = 0;
    std::vector<std::uint32_t> polls;
    bool failPolls = false;
    std::optional<Vt::Lib::TaskCompletionSource<>> pending;
    MainLoop loop{clock, clock.TickSource(), [this] { ++updates; },
                  [this](std::uint32_t now) { return Poll(now); }};
};

TEST_F(LoopFixture, UpdatesOnEveryTickAndPollsOnEveryTenth)
{
    loop.Start();
    clock.Advance(10'000);
    // 10,000 ms give 100 updates, so a tick comes every 100 ms.
    EXPECT_EQ(updates, 100);
    ASSERT_EQ(polls.size(), 10u);
    EXPECT_EQ(polls.front(), 50'100u); // the first tick polls at once
    // Nine ticks after a poll only 900 ms have passed, which is not more than 984; the tenth makes
    // it 1000.
    for (std::size_t i = 1; i < polls.size(); ++i)
        EXPECT_EQ(polls[i] - polls[i - 1], 1000u);
}

TEST_F(LoopFixture, NothingHappensWhileStopped)
{
    loop.Start();
    clock.Advance(300);
    loop.Stop();
    clock.Advance(5000);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(polls.size(), 1u);
    EXPECT_FALSE(loop.IsRunning());
}

TEST_F(LoopFixture, APollStillRunningDoesNotHoldTheUpdatesOrTheNextPoll)
{
    pending.emplace();
    loop.Start();
    clock.Advance(2000);
    EXPECT_EQ(updates, 20);
    // The polls fall at 50,100 and 51,100, the second while the first is still unfinished.
    EXPECT_EQ(polls.size(), 2u);
    pending->SetResult();
}

TEST_F(LoopFixture, AFailedPollGoesToTheUnhandledErrorHandling)
{
    std::vector<std::string> errors;
    Platform::UnhandledException::SetHandler(
        [&](std::exception_ptr error)
        {
            try
            {
                std::rethrow_exception(error);
            }
            catch (const std::exception& e)
            {
                errors.emplace_back(e.what());
            }
        });
    failPolls = true;
    loop.Start();
    // An error thrown by the poll callback itself passes through the tick to whoever advances the
    // clock, not to the handler.
    EXPECT_THROW(clock.Advance(100), std::runtime_error);
    pending.emplace();
    failPolls = false;
    clock.Advance(1000);
    // Here the poll had already returned its task, so the later error has no caller to go to and
    // reaches the handler.
    pending->SetException(std::make_exception_ptr(std::runtime_error("device gone")));
    // The handler refers to a local list, so it is removed before that list goes out of scope.
    Platform::UnhandledException::SetHandler({});
    EXPECT_EQ(errors, (std::vector<std::string>{"device gone"}));
}

struct EarlyLoop : LoopFixture
{
    EarlyLoop() : LoopFixture(0) {}
};

TEST_F(EarlyLoop, ThePollOfTheFirstTickDoesNotWaitForTheTickCountToPass984)
{
    loop.Start();
    clock.Advance(100);
    // The clock started at 0, so the count is only 100 here. The first poll therefore cannot
    // depend on comparing the count with 984.
    EXPECT_EQ(polls, (std::vector<std::uint32_t>{100}));
    clock.Advance(900);
    EXPECT_EQ(polls.size(), 1u);
    clock.Advance(200);
    // At 1000 the distance from the first poll is 900, at 1100 it is 1000.
    EXPECT_EQ(polls, (std::vector<std::uint32_t>{100, 1100}));
}

struct WrappingLoop : LoopFixture
{
    // This start lies 1024 ms before the 32-bit count returns to 0.
    WrappingLoop() : LoopFixture(0xFFFF'FC00u) {}
};

TEST_F(WrappingLoop, KeepsPollingAboutOnceASecondAcrossTheWrap)
{
    loop.Start();
    clock.Advance(6000);
    ASSERT_EQ(polls.size(), 6u);
    // Unsigned subtraction keeps the distance right over the wrap: the first poll is 100 ms after
    // the start, the second at count 1100 - 1024 = 76, and their difference modulo 2^32 is still
    // 1000.
    for (std::size_t i = 1; i < polls.size(); ++i)
        EXPECT_EQ(static_cast<std::uint32_t>(polls[i] - polls[i - 1]), 1000u);
    EXPECT_LT(polls.back(), 0x1'0000u); // past the wrap
}

} // namespace
