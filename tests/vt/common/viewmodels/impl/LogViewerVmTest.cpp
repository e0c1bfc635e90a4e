/*
 * Checks the in-memory log: time stamps, capacity, switching off and appending from other threads.
 * A message added on the UI thread is appended at once, while one from another thread waits in the
 * manual dispatcher until RunAll. Time comes from a manual clock, so the stamps are exact.
 * UiContext and Logger keep static state, which the fixture resets after each test.
 */
#include "vt/common/viewmodels/impl/LogViewerVm.h"

#include "support/ManualClock.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Platform::ManualClock;
using Platform::ManualDispatcher;
using Vt::Common::UiContext;
using Vt::Common::ViewModels::Impl::LogViewerVm;

class LogViewerVmTest : public ::testing::Test
{
protected:
    void SetUp() override { UiContext::Initialise(m_dispatcher); }
    void TearDown() override
    {
        UiContext::Initialise(nullptr);
        // A log created through the static factory would otherwise still be there in the next
        // test.
        Vt::Lib::Logger::ResetForTesting();
    }

    std::vector<std::string> Lines(const LogViewerVm& vm) const
    {
        return {vm.Messages().begin(), vm.Messages().end()};
    }

    std::shared_ptr<ManualDispatcher> m_dispatcher = std::make_shared<ManualDispatcher>();
    // A 32-bit count wraps 7,296 ms after this value.
    ManualClock m_clock{4'294'960'000u}; // close to the wrap of the tick count
};

TEST_F(LogViewerVmTest, StampsAreSecondsAndMillisecondsSinceCreation)
{
    auto vm = std::make_shared<LogViewerVm>(10, m_clock.TickSource());
    m_clock.Advance(5);
    vm->Add("first");
    // This step crosses the wrap. The elapsed time still comes out as 5 + 83,451 = 83,456 ms,
    // which needs an unsigned difference from the start.
    m_clock.Advance(83'451);
    vm->Add("second");
    EXPECT_EQ(Lines(*vm), (std::vector<std::string>{"0000.005 first", "0083.456 second"}));
    // Four digits are a minimum width for the seconds, not a limit.
    EXPECT_EQ(LogViewerVm::FormatLine(10'000'001, "late"), "10000.001 late");
}

TEST_F(LogViewerVmTest, ALineCannotBeReorderedByWhatADeviceNamedItself)
{
    auto vm = std::make_shared<LogViewerVm>(10, m_clock.TickSource());
    // U+202E and U+2066 change the direction of the text after them. They are shown as visible
    // codes, so the line reads in the order it was written.
    vm->Add("Found Stage \u202Ethgir\u2066 at 10.0.0.7:41161");
    EXPECT_EQ(Lines(*vm),
              std::vector<std::string>{"0000.000 Found Stage <U+202E>thgir<U+2066> at 10.0.0.7:41161"});
}

TEST_F(LogViewerVmTest, AtCapacityOneFullLineThenNothingUntilClear)
{
    auto vm = std::make_shared<LogViewerVm>(3, m_clock.TickSource());
    for (const char* m : {"a", "b", "c", "d", "e"})
        vm->Add(m);
    // The fourth message is replaced by the notice, which has no stamp and comes on top of the
    // capacity; the fifth leaves no trace.
    EXPECT_EQ(Lines(*vm), (std::vector<std::string>{"0000.000 a", "0000.000 b", "0000.000 c",
                                                    "Log is full (3 messages)"}));
    int resets = 0;
    auto sub = vm->Messages().CollectionChanged().Subscribe(
        [&](const Vt::Lib::CollectionChange& c)
        { resets += c.kind == Vt::Lib::CollectionChange::Kind::Reset; });
    m_clock.Advance(1500);
    vm->Clear();
    vm->Add("f");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Lines(*vm), (std::vector<std::string>{"0001.500 f"})); // origin kept across Clear
}

TEST_F(LogViewerVmTest, DisabledLogDropsMessagesForGood)
{
    auto vm = std::make_shared<LogViewerVm>(10, m_clock.TickSource());
    vm->SetIsEnabled(false);
    vm->Add("lost");
    vm->SetIsEnabled(true);
    // Shows that the message was not merely queued: nothing appears even after the log is enabled
    // again.
    m_dispatcher->RunAll();
    vm->Add("kept");
    EXPECT_EQ(Lines(*vm), (std::vector<std::string>{"0000.000 kept"}));
}

TEST_F(LogViewerVmTest, LinesFromOtherThreadsAreStampedWhenTheUiThreadAppendsThem)
{
    auto vm = std::make_shared<LogViewerVm>(10, m_clock.TickSource());
    std::thread worker(
        [&]
        {
            vm->Add("one");
            vm->Add("two");
        });
    worker.join();
    EXPECT_TRUE(Lines(*vm).empty());
    // The clock moves between adding and appending, so the stamp tells which moment was taken:
    // 2.000 is the append.
    m_clock.Advance(2'000);
    m_dispatcher->RunAll();
    EXPECT_EQ(Lines(*vm), (std::vector<std::string>{"0002.000 one", "0002.000 two"}));
}

TEST_F(LogViewerVmTest, CreateLogViewerVmKeepsTheFirstAndLoggerWritesToIt)
{
    Vt::Lib::Logger::Log("before any log exists"); // dropped, no crash
    Vt::Lib::ILogViewerVm& first = LogViewerVm::CreateLogViewerVm(2);
    // The first log is returned and the capacity of 50 has no effect.
    Vt::Lib::ILogViewerVm& second = LogViewerVm::CreateLogViewerVm(50);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, Vt::Lib::Logger::LogViewerVm());
    for (int i = 0; i < 5; ++i)
        Vt::Lib::Logger::Log("line " + std::to_string(i));
    // Two lines and the notice, which confirms that the first capacity counts.
    ASSERT_EQ(first.Messages().Count(), 3u);
    EXPECT_EQ(first.Messages()[2], "Log is full (2 messages)");
}

} // namespace
