// Status packets framed by hand: flags LE32, one generation byte per report type (padded to
// whole words), then the model block.
#include "vt/device/models/impl/StatusReceiver.h"

#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{

using Vt::Common::UiContext;
using Vt::Device::Models::StatusArgs;
using Vt::Device::Models::Impl::StatusReceiver;
using Bytes = std::vector<std::uint8_t>;
using Op = StatusArgs::Opcode;

// A module with 3 report types (table of 8 bytes) and a 2-byte block.
class ModuleReceiver : public StatusReceiver
{
public:
    // Block size first, then the number of report types. Generations 0 to 6 make seven bytes,
    // padded to eight.
    ModuleReceiver() : StatusReceiver(2, 3) {}

    std::vector<std::pair<Bytes, bool>> blocks;

protected:
    void Parse(std::span<const std::uint8_t> block, bool force) override
    {
        // Parse gets a view, so the bytes are copied to be compared after the call.
        blocks.emplace_back(Bytes(block.begin(), block.end()), force);
    }
};

// With the default block a packet has 4 + 8 + 2 = 14 bytes. Generations left out of the list count
// as 0, so {5} means 5 followed by zeros.
Bytes Status(std::uint32_t flags, const Bytes& generations, const Bytes& block = {0xAB, 0xCD})
{
    Bytes b{static_cast<std::uint8_t>(flags), static_cast<std::uint8_t>(flags >> 8),
            static_cast<std::uint8_t>(flags >> 16), static_cast<std::uint8_t>(flags >> 24)};
    Bytes table = generations;
    table.resize(8, 0);
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), block.begin(), block.end());
    return b;
}

class StatusReceiverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dispatcher must be in place before a packet is parsed, since the events are posted
        // through it.
        UiContext::Initialise(m_dispatcher);
        m_subs.push_back(m_rx.OnStatus().Subscribe([this](const StatusArgs& a) { m_status.push_back(a); }));
        m_subs.push_back(
            m_rx.OnReportMissing().Subscribe([this](std::int32_t t) { m_missing.push_back(t); }));
        m_subs.push_back(
            m_rx.OnPresetApplied().Subscribe([this](std::int32_t g) { m_presets.push_back(g); }));
    }
    void TearDown() override { UiContext::Initialise(nullptr); }

    // Parses one packet off the UI thread, as the network thread does, then runs the UI queue.
    void Receive(const Bytes& payload)
    {
        // Joined at once, so parsing is over before the queue runs and the test's vectors are
        // touched by this thread only.
        std::thread([&] { m_rx.ParsePayload(payload); }).join();
        m_dispatcher->RunAll();
    }

    // Empties the list as it returns it, so each check sees only the requests made since the one
    // before.
    std::vector<std::int32_t> TakeMissing() { return std::exchange(m_missing, {}); }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    ModuleReceiver m_rx;
    std::vector<StatusArgs> m_status;
    std::vector<std::int32_t> m_missing;
    std::vector<std::int32_t> m_presets;
    // Declared last and so destroyed first: the subscriptions end before the receiver and the
    // vectors their handlers write to.
    std::vector<Vt::Lib::Subscription> m_subs;
};

TEST_F(StatusReceiverTest, ShortPacketChangesNothing)
{
    // One byte short, 13 instead of 14. Its flags, preset generation and reports would all raise
    // events, so a packet read only in part would show below.
    Bytes shortPacket = Status(3, {5, 1, 1, 1, 1, 1, 1});
    shortPacket.pop_back();
    Receive(shortPacket);
    EXPECT_TRUE(m_status.empty());
    EXPECT_TRUE(m_missing.empty());
    EXPECT_TRUE(m_presets.empty());
    EXPECT_TRUE(m_rx.blocks.empty());
    EXPECT_EQ(m_rx.DeviceFlags(), 0u);
}

TEST_F(StatusReceiverTest, AtMostTwoRequestsPerPacketLowerTypesFirst)
{
    const Bytes packet = Status(0, {0, 0, 0, 0, 0, 0, 0});
    // Generation 0 is asked for as well, because nothing has been accepted yet and the accepted
    // value starts at -1.
    Receive(packet);
    EXPECT_EQ(TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    Receive(packet); // not yet accepted: asked again
    EXPECT_EQ(TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    // Only a confirmation ends the asking; a request that was merely raised is repeated with the
    // next packet. With types 1 and 2 settled, the two places go to 3 and 4.
    m_rx.ConfirmReportReceived(1, 0);
    m_rx.ConfirmReportReceived(2, 0);
    Receive(packet);
    EXPECT_EQ(TakeMissing(), (std::vector<std::int32_t>{3, 4}));
    m_rx.ConfirmReportReceived(3, 0);
    m_rx.ConfirmReportReceived(4, 0);
    Receive(packet);
    EXPECT_EQ(TakeMissing(), (std::vector<std::int32_t>{5, 6}));
    m_rx.ConfirmReportReceived(5, 0);
    m_rx.ConfirmReportReceived(6, 0);
    Receive(packet);
    EXPECT_TRUE(TakeMissing().empty());
    // One generation moves: only that report is asked for.
    Receive(Status(0, {0, 0, 0, 0, 9, 0, 0}));
    // Type 4 was accepted at generation 0 and now shows 9; the other types still match.
    EXPECT_EQ(TakeMissing(), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(m_rx.blocks.size(), 6u); // the model block is read every time
    EXPECT_EQ(m_rx.blocks.back(), std::make_pair(Bytes{0xAB, 0xCD}, false));
}

TEST_F(StatusReceiverTest, PresetGenerationAnnouncedWhenItMoves)
{
    // The preset generation starts at 0, so a first packet with 0 is no change. The 5 is announced
    // once, though it arrives twice.
    Receive(Status(0, {0}));
    EXPECT_TRUE(m_presets.empty());
    Receive(Status(0, {5}));
    Receive(Status(0, {5}));
    EXPECT_EQ(m_presets, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(m_rx.GetReportGeneration(0), 5);
}

TEST_F(StatusReceiverTest, FlagEventsCarryTheirBit)
{
    // Bit 0 is Identify and bit 1 ClockLock. Going from 0 to 2, 3 and 1 changes one bit each time,
    // and the event carries that bit's new value: 2 when ClockLock is set, 0 when it is cleared.
    Receive(Status(2, {0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m_status, (std::vector<StatusArgs>{{Op::ClockLock, 2}}));
    Receive(Status(3, {0, 1, 1, 1, 1, 1, 1}));
    Receive(Status(1, {0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m_status, (std::vector<StatusArgs>{{Op::ClockLock, 2}, {Op::Identify, 1}, {Op::ClockLock, 0}}));
    // The last step went from 3 to 1, and 3 XOR 1 is 2.
    EXPECT_EQ(m_rx.FlagsDifference(), 2u);
}

TEST_F(StatusReceiverTest, InvalidateCacheTakesTheNextPacketAsAllNew)
{
    const Bytes packet = Status(0, {4, 0, 0, 0, 0, 0, 0});
    Receive(packet);
    // With all six types accepted, the same packet would raise nothing more, so what follows comes
    // from the invalidation alone.
    for (std::int32_t t = 1; t <= 6; ++t)
        m_rx.ConfirmReportReceived(t, 0);
    Receive(packet);
    m_status.clear();
    m_presets.clear();
    TakeMissing();

    m_rx.InvalidateCache();
    Receive(packet);
    // Both flags are announced although they are 0 and did not change.
    EXPECT_EQ(m_status, (std::vector<StatusArgs>{{Op::Identify, 0}, {Op::ClockLock, 0}}));
    EXPECT_EQ(m_presets, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(m_rx.blocks.back().second);
    Receive(packet); // the force is used once
    // Nothing was confirmed since the invalidation, yet nothing is asked for: the accepted
    // generations are kept and are passed over for a single packet only.
    EXPECT_TRUE(TakeMissing().empty());
    EXPECT_FALSE(m_rx.blocks.back().second);
}

TEST_F(StatusReceiverTest, EventsWaitForTheUiThread)
{
    std::thread([&] { m_rx.ParsePayload(Status(1, {0, 1})); }).join();
    EXPECT_TRUE(m_status.empty());
    EXPECT_TRUE(m_missing.empty());
    EXPECT_EQ(m_dispatcher->PendingCount(), 1u) << "one hand-over carries them all";
    m_dispatcher->RunAll();
    EXPECT_EQ(m_status, (std::vector<StatusArgs>{{Op::Identify, 1}}));
    // Six types are missing here, but the limit of two per packet holds for queued events too.
    EXPECT_EQ(m_missing.size(), 2u);
}

TEST_F(StatusReceiverTest, GenerationsOutsideTheTable)
{
    EXPECT_EQ(m_rx.GetReportGeneration(0), 0);
    // -1 stands both for a type with no accepted report yet, as 6 here, and for a number outside
    // the table, as 7 and below 0. Type 0, the preset, starts at 0.
    EXPECT_EQ(m_rx.GetReportGeneration(6), -1);
    EXPECT_EQ(m_rx.GetReportGeneration(7), -1);
    EXPECT_EQ(m_rx.GetReportGeneration(-1), -1);
    m_rx.ConfirmReportReceived(200, 3); // ignored, no crash
    EXPECT_EQ(m_rx.GetReportGeneration(200), -1);
}

// Works without the fixture because the receiver has to end while its work is still queued. The
// context is therefore set and cleared by hand.
TEST(StatusReceiverLifetime, WorkQueuedForAGoneReceiverIsSkipped)
{
    auto dispatcher = std::make_shared<Platform::ManualDispatcher>();
    UiContext::Initialise(dispatcher);
    {
        ModuleReceiver rx;
        std::thread([&] { rx.ParsePayload(Status(3, {7, 1, 1})); }).join();
        // Without queued work the run below would prove nothing.
        EXPECT_GT(dispatcher->PendingCount(), 0u);
    }
    EXPECT_NO_FATAL_FAILURE(dispatcher->RunAll());
    UiContext::Initialise(nullptr);
}

} // namespace
