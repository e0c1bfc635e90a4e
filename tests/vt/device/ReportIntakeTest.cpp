// The report intake: reports taken in on a receive thread reach the UI thread as copies, in
// order, each paired with the copy it replaced; equal reports are dropped only when asked.
#include "vt/device/models/impl/ReportIntake.h"

#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using Vt::Device::Models::Impl::ReportIntake;

// The bytes start at zero, so the first report taken in replaces a record equal to Of(0).
struct Record
{
    std::array<std::uint8_t, 4> bytes{};
    bool operator==(const Record&) const = default;
};

Record Of(std::uint8_t value)
{
    return Record{{value, value, value, value}};
}

class ReportIntakeTest : public ::testing::Test
{
protected:
    void SetUp() override { Vt::Common::UiContext::Initialise(dispatcher); }
    // Takes the dispatcher out again so that no later test posts to this one's queue.
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    std::shared_ptr<Platform::ManualDispatcher> dispatcher = std::make_shared<Platform::ManualDispatcher>();
    // What the UI thread saw: (before, report) pairs.
    std::vector<std::pair<Record, Record>> taken;
    // Declared after taken, which its handler fills, so it is destroyed first.
    ReportIntake<Record> intake{[this](const Record& before, const Record& report)
                                { taken.emplace_back(before, report); }};
};

TEST_F(ReportIntakeTest, ReportsFromAnotherThreadReachTheUiInOrderWithWhatTheyReplaced)
{
    std::thread receive(
        [this]
        {
            for (std::uint8_t i = 1; i <= 200; ++i)
                intake.TakeIn(Of(i));
        });
    // The UI runs while reports still arrive, as it does against a busy device.
    while (taken.size() < 200)
    {
        // RunAll calls the handler on this thread, so taken is touched by one thread only and
        // needs no lock. The loop has no time limit: a lost report would keep it running.
        dispatcher->RunAll();
        std::this_thread::yield();
    }
    receive.join();
    // Runs whatever is left, so that a surplus hand-over would show in the count below.
    dispatcher->RunAll();

    ASSERT_EQ(taken.size(), 200u);
    for (std::size_t i = 0; i < taken.size(); ++i)
    {
        // Pair i is (i, i + 1): the first is (0, 1), the last (199, 200). A skipped or swapped
        // report would break the chain.
        EXPECT_EQ(taken[i].first, Of(static_cast<std::uint8_t>(i))) << i;
        EXPECT_EQ(taken[i].second, Of(static_cast<std::uint8_t>(i + 1))) << i;
    }
    EXPECT_EQ(intake.DeviceCopy(), Of(200));
}

TEST_F(ReportIntakeTest, EqualReportsAreHandedOverOnlyWhenEveryReportIsAskedFor)
{
    using When = ReportIntake<Record>::When;
    // The result tells whether the report differed from the device copy, not whether it was handed
    // over: the third call returns false and still queues one. That leaves two pairs, (0, 7) and
    // (7, 7).
    EXPECT_TRUE(intake.TakeIn(Of(7), When::Changed));
    EXPECT_FALSE(intake.TakeIn(Of(7), When::Changed));
    EXPECT_FALSE(intake.TakeIn(Of(7), When::Always));
    dispatcher->RunAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].first, Of(7));
    EXPECT_EQ(taken[1].second, Of(7));
}

TEST_F(ReportIntakeTest, APieceChangesTheDeviceCopyAndTheWholeCopyIsHandedOver)
{
    intake.TakeIn(Of(1));
    // Only byte 2 is touched, yet the handler gets all four: 1, 1, 9, 1.
    intake.Change([](Record& r) { r.bytes[2] = 9; });
    dispatcher->RunAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].first, Of(1));
    EXPECT_EQ(taken[1].second, (Record{{1, 1, 9, 1}}));
}

TEST_F(ReportIntakeTest, AReportTakenInOnTheUiThreadWaitsBehindOnesAlreadyQueued)
{
    std::thread receive([this] { intake.TakeIn(Of(1)); });
    // Joining first fixes the order of the two reports. Handed over at once, the second would
    // overtake the one still queued.
    receive.join();
    intake.TakeIn(Of(2));
    EXPECT_TRUE(taken.empty());
    dispatcher->RunAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken.back().second, Of(2));
}

TEST_F(ReportIntakeTest, AHandOverStillQueuedWhenTheStateIsGoneIsSkipped)
{
    // Outlives the intake, so a hand-over that ran after all would still be counted.
    int runs = 0;
    {
        ReportIntake<Record> gone{[&runs](const Record&, const Record&) { ++runs; }};
        gone.TakeIn(Of(3));
    }
    dispatcher->RunAll();
    EXPECT_EQ(runs, 0);
}

} // namespace
