// The updater's device against the simulated device over loopback, on the manual clock: the
// section directory and the blocks on the wire, the phases and their progress, the failures of
// the replies and the time-outs.
#include "support/UpdaterDeviceFixture.h"
#include "vt/device/models/protocol/raw/Header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace
{

using namespace TestSupport;
using Vt::Updater::Models::DeviceUpdateState;
using Vt::Updater::Models::UpdatePhase;

// Runs a real updater device through whole updates and reads the result from what the simulator
// received, what the driver recorded and what was logged. A run goes in a fixed order:
// BuildUpdater, ArmUpdate, StartUpdating with an image, then pumping the queue until a state or
// condition is reached. The simulator either answers by itself, with one behaviour altered where a
// test needs it, or is told not to answer while the test injects replies laid out byte by byte.
// Time stands still unless a test advances the clock, so each time-out is checked one tick before
// its limit and at it.
class UpdaterDeviceTest : public UpdaterDeviceFixture
{
protected:
    // A reply payload laid out by hand: status, erased percent, reserved, block limit, the count
    // and the counters.
    static Bytes ReplyBytes(std::uint8_t status, std::uint8_t erased, std::uint32_t maxBlock,
                            std::uint32_t numSections, const std::vector<std::uint32_t>& counters)
    {
        // All numbers go least significant byte first. ReplyBytes(2, 100, 710, 1, {0}) gives 02 64
        // 00 00, C6 02 00 00, 01 00 00 00, 00 00 00 00: a head of 12 bytes and four more for each
        // counter.
        Bytes b{status, erased, 0, 0};
        for (const std::uint32_t v : {maxBlock, numSections})
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        // The counters are written as given and are not matched against numSections, so a test can
        // build a reply whose count and counters disagree.
        for (const std::uint32_t v : counters)
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return b;
    }
};

TEST_F(UpdaterDeviceTest, TwoSectionsGoAsOneDirectoryAndTheirBlocksThroughEraseProgramAndVerify)
{
    ASSERT_TRUE(BuildUpdater());
    auto image = MakeImage({{0x08000000, 3000}, {0x08020000, 400}});
    m_updater->ArmUpdate();
    m_updater->StartUpdating(image);
    ASSERT_TRUE(PumpUntilState(DeviceUpdateState::Success));

    // The directory and the data blocks travel under the same opcode; the directory is the first
    // of them to be sent.
    const auto directory = m_sim->Received(SimulatedDevice::OpSetUpdate).front();
    const auto crc = [](std::uint32_t v)
    {
        return Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                     static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    };
    // Section sizes are sent in words, not bytes: 3000 / 4 = 750 = 0x02EE, hence EE 02 00 00. The
    // whole directory is 8 bytes of head and 12 for each section, here 32.
    Bytes expected{0x01, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // Dfu, Initialise, 2 sections
                   0x00, 0x00, 0x00, 0x08, 0xEE, 0x02, 0x00, 0x00}; // 0x08000000, 750 words
    // The checksum comes from the image itself, so this test fixes its place and byte order on the
    // wire, not how it is calculated.
    const auto crcA = crc((*image)[0].section.crc);
    expected.insert(expected.end(), crcA.begin(), crcA.end());
    for (const std::uint8_t b : {0x00, 0x00, 0x02, 0x08, 0x64, 0x00, 0x00, 0x00}) // 0x08020000, 100 words
        expected.push_back(b);
    const auto crcB = crc((*image)[1].section.crc);
    expected.insert(expected.end(), crcB.begin(), crcB.end());
    EXPECT_EQ(directory.payload, expected);
    // The mask leaves other header flags out of the comparison; both of these must be set to give
    // 3.
    EXPECT_EQ(directory.flags & (Vt::Device::Models::Protocol::Raw::Header::Exclusive |
                                 Vt::Device::Models::Protocol::Raw::Header::NoMeter),
              3)
        << "exclusive access, no meters";

    const auto sections = m_sim->UpdateSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].data, (*image)[0].data);
    EXPECT_EQ(sections[1].data, (*image)[1].data);
    // 706 + 44 words of the first section, 100 of the second.
    EXPECT_EQ(m_sim->UpdateBlocks(), 3u);
    // Four words of a block are its head, so a limit of 710 leaves 706 for data. A block does not
    // span two sections: the 850 words together would fit in two blocks, but the first section
    // takes two and the second starts its own.
    EXPECT_EQ(m_updater->MaxBlockLengthWords(), 710u);

    auto& percents = m_driver->percents;
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), 0u);
    EXPECT_EQ(percents.back(), 100u);
    // Erasing fills the first half of the progress and programming the second, so a fully erased
    // device stands at 50 and a half erased one at 25.
    EXPECT_NE(std::find(percents.begin(), percents.end(), 50u), percents.end());
    EXPECT_NE(std::find(percents.begin(), percents.end(), 25u), percents.end()) << "half erased";
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // The exact list also shows that a state is reported once: a repeated Busy during the run
    // would make it longer.
    EXPECT_EQ(m_driver->states, (std::vector{DeviceUpdateState::Busy, DeviceUpdateState::Success}));
    EXPECT_EQ(m_updater->Phase(), UpdatePhase::None);

    m_updater->CancelUpdate();
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Success) << "a cancel after the success keeps it";
}

TEST_F(UpdaterDeviceTest, AWrongChecksumFailsTheVerify)
{
    ASSERT_TRUE(BuildUpdater());
    // The image is copied so that its checksum can be altered while the data stays as it was.
    // Flipping one bit is sure to give a different value.
    auto image =
        std::make_shared<std::vector<Vt::Updater::Models::ImageElement>>(*MakeImage({{0x08000000, 64}}));
    (*image)[0].section.crc ^= 1;
    m_updater->ArmUpdate();
    m_updater->StartUpdating(image);
    ASSERT_TRUE(PumpUntilState(DeviceUpdateState::Failed));
    // A failure status ends it whatever the phase.
    EXPECT_TRUE(m_log->Contains("Error updating Stage Left: VerifyFailed"));
}

TEST_F(UpdaterDeviceTest, BlocksFollowTheLimitTheDeviceAsksForUpToWhatTwoPartsCarry)
{
    // The limit expected is the smaller of what the device asks for and what its product type can
    // be sent: 1000 is cut to 710 for Bhip and to 236 for Uhip, while 100 is below the cap and
    // taken as it is.
    struct Case
    {
        Vt::Products::HipType hip;
        std::uint32_t asked;
        std::uint32_t limit;
    };
    for (const auto& c :
         {Case{Vt::Products::HipType::Bhip, 1000, 710}, Case{Vt::Products::HipType::Bhip, 100, 100},
          Case{Vt::Products::HipType::Uhip, 1000, 236}})
    {
        SCOPED_TRACE(c.asked);
        // The driver and then the updater of the previous case are dropped before BuildUpdater
        // makes new ones, so no case goes on with objects left by another.
        m_driver.reset();
        m_updater.reset();
        SimulatedDevice::UpdateBehaviour behaviour;
        behaviour.maxBlockLengthWords = c.asked;
        ASSERT_TRUE(BuildUpdater(behaviour, c.hip));
        const std::uint32_t words = 2000;
        auto image = MakeImage({{0x08000000, words * 4}});
        m_updater->ArmUpdate();
        m_updater->StartUpdating(image);
        ASSERT_TRUE(PumpUntilState(DeviceUpdateState::Success));
        EXPECT_EQ(m_updater->MaxBlockLengthWords(), c.limit);
        // The block head takes four words of the limit, which leaves 706, 96 and 232 data words in
        // the three cases.
        const std::uint32_t perBlock = c.limit - 4;
        // Rounds up, as the last block may be partly filled: 2000 words take 3 blocks of 706, 21
        // of 96 or 9 of 232.
        EXPECT_EQ(m_sim->UpdateBlocks(), (words + perBlock - 1) / perBlock);
        EXPECT_EQ(m_sim->UpdateSections()[0].data, (*image)[0].data);
    }
}

TEST_F(UpdaterDeviceTest, ADeviceWhoseRepliesAreInvalidGetsNoBlock)
{
    // Both replies are well formed in length but cannot be worked with. A limit of 4 leaves 4 - 4
    // = 0 data words in a block, so a run that accepted it could never advance.
    std::vector<SimulatedDevice::UpdateBehaviour> cases(2);
    cases[0].maxBlockLengthWords = 4; // no room for data behind the block head
    cases[1].wrongSectionCount = true;
    for (const auto& behaviour : cases)
    {
        m_driver.reset();
        m_updater.reset();
        // Both cases expect the same log line; without clearing, the second would be satisfied by
        // the line of the first.
        m_log->Clear();
        ASSERT_TRUE(BuildUpdater(behaviour));
        m_updater->ArmUpdate();
        m_updater->StartUpdating(MakeImage({{0x08000000, 400}}));
        ASSERT_TRUE(PumpUntilState(DeviceUpdateState::Failed));
        EXPECT_TRUE(m_log->Contains("Invalid response from Stage Left"));
        EXPECT_EQ(m_updater->FailureReason(), "Invalid response from Stage Left");
        EXPECT_EQ(m_sim->UpdateBlocks(), 0u);
    }
}

TEST_F(UpdaterDeviceTest, ADroppedBlockIsResentAfterOneSecond)
{
    SimulatedDevice::UpdateBehaviour behaviour;
    // Blocks are numbered from 0, so this loses the second one. The image's 1000 words make two
    // blocks, 706 and 294, and the first must be answered before the second goes out.
    behaviour.dropBlock = 1;
    ASSERT_TRUE(BuildUpdater(behaviour));
    auto image = MakeImage({{0x08000000, 4000}});
    m_updater->ArmUpdate();
    m_updater->StartUpdating(image);
    int retries = 0;
    // Subscribing after the start misses nothing: a retry needs a second to pass and the clock has
    // not moved yet.
    auto sub = m_updater->OnRetrying().Subscribe([&] { ++retries; });
    // The simulator counts the dropped block as well. Waiting for it before moving the clock makes
    // sure that the second is measured on this block and not on the one before.
    ASSERT_TRUE(PumpUntil([&] { return m_sim->UpdateBlocks() == 2; }));
    // The dropped block is not answered: nothing moves until the poll finds a second gone.
    AdvanceAndPoll(999);
    EXPECT_FALSE(m_log->Contains("Stage Left retrying"));
    EXPECT_EQ(retries, 0);
    // 999 + 1 = 1000 ms: the resend is due when the full second is reached, not one tick later.
    AdvanceAndPoll(1);
    EXPECT_EQ(m_log->Count("Stage Left retrying"), 1u);
    EXPECT_EQ(retries, 1) << "the page shows the resend";
    // The block is lost once only; its resend is answered and the run completes without the clock
    // moving further.
    ASSERT_TRUE(PumpUntilState(DeviceUpdateState::Success));
    EXPECT_EQ(m_sim->UpdateSections()[0].data, (*image)[0].data);
}

TEST_F(UpdaterDeviceTest, ADeviceThatFallsSilentWhileProgrammingFailsAfterFiveSeconds)
{
    SimulatedDevice::UpdateBehaviour behaviour;
    behaviour.dropBlock = 0;
    ASSERT_TRUE(BuildUpdater(behaviour));
    m_updater->ArmUpdate();
    m_updater->StartUpdating(MakeImage({{0x08000000, 4000}}));
    ASSERT_TRUE(PumpUntil([&] { return m_sim->UpdateBlocks() == 1; }));
    // Dropping block 0 loses only its first sending. Without the silence the first resend would be
    // answered and the run would go on.
    m_sim->SetSilent(true);
    for (int i = 0; i < 4; ++i)
        AdvanceAndPoll(1000);
    EXPECT_EQ(m_log->Count("Stage Left retrying"), 4u) << "resent at every poll from the first second on";
    // The directory, then block 0 in two parts, sent once and resent four times.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetUpdate, 1 + 2 + 4 * 2));
    // Together 4999 ms since the block was sent. The resends at 1, 2, 3 and 4 seconds do not
    // restart the five seconds; if they did, a silent device would be resent to for ever and never
    // time out.
    AdvanceAndPoll(999);
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Busy);
    AdvanceAndPoll(1);
    EXPECT_TRUE(m_log->Contains("Stage Left timed out while programming"));
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Failed);
    EXPECT_EQ(m_updater->FailureReason(), "Stage Left timed out while programming");
    EXPECT_EQ(m_updater->Phase(), UpdatePhase::None);
    // Arming alone clears the reason; no image has to be started for it.
    m_updater->ArmUpdate();
    EXPECT_EQ(m_updater->FailureReason(), "") << "a new run starts without the old reason";
}

TEST_F(UpdaterDeviceTest, TheEraseTimeOutCountsAcrossATickWrap)
{
    // Puts the clock 256 ticks before the 32-bit wrap, whatever it showed before, as the
    // subtraction is unsigned.
    m_clock.Advance(0xFFFFFF00u - m_clock.TickCount());
    SimulatedDevice::UpdateBehaviour behaviour;
    // The device gets the directory but sends no reply, so the run stays in the erase phase until
    // its time-out.
    behaviour.answers = false;
    ASSERT_TRUE(BuildUpdater(behaviour));
    m_updater->ArmUpdate();
    m_updater->StartUpdating(MakeImage({{0x08000000, 400}}));
    // The tick becomes 0xFFFFFF00 + 15999 = 15743 after the wrap. The time passed is still right
    // as an unsigned difference: 15743 - 0xFFFFFF00 gives 15999, one short of the limit of 16000.
    AdvanceAndPoll(15999);
    ASSERT_LT(m_clock.TickCount(), 0x10000u) << "the tick wrapped";
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Busy);
    AdvanceAndPoll(1);
    EXPECT_TRUE(m_log->Contains("Stage Left timed out while erasing"));
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Failed);
}

TEST_F(UpdaterDeviceTest, RepliesThatEndTheUpdate)
{
    // The replies are given in order to a run that has just started; the last one must end it with
    // the line named.
    struct Row
    {
        const char* what;
        std::vector<Bytes> replies;
        const char* line;
    };
    // Takes the run from erasing to programming: erased to 100 %, none of the section's words
    // counted yet. Rows that start with it test what is refused while programming.
    const Bytes receiving = ReplyBytes(2, 100, 710, 1, {0});
    // The image has 400 bytes, so a counter of 100 words says that the whole section is
    // programmed. This reply moves a programming run on to verifying.
    const Bytes verifying = ReplyBytes(4, 100, 710, 1, {100});
    // The layout is checked before the status: 11 bytes are one short of the head, and a counter
    // of 101 exceeds a section of 100 words. The statuses 9 and 12 then end a run in either phase
    // shown, under "Error updating". The other statuses are judged by the phase: verifying is
    // accepted after programming but refused once the run is verifying already.
    const std::vector<Row> rows = {
        {"too short", {Bytes(11, 0)}, "Invalid response from Stage Left"},
        {"no counters", {ReplyBytes(1, 0, 710, 1, {})}, "Invalid response from Stage Left"},
        {"one section too many", {ReplyBytes(1, 0, 710, 2, {0, 0})}, "Invalid response from Stage Left"},
        {"a counter beyond its section",
         {receiving, ReplyBytes(2, 100, 710, 1, {101})},
         "Invalid response from Stage Left"},
        {"erase failed", {ReplyBytes(9, 10, 710, 1, {0})}, "Error updating Stage Left: EraseFailed"},
        {"cancelled", {receiving, ReplyBytes(12, 100, 710, 1, {0})}, "Error updating Stage Left: Cancelled"},
        {"programming while erasing",
         {ReplyBytes(3, 0, 710, 1, {0})},
         "Failed to erase Stage Left: Programming"},
        {"programming while programming",
         {receiving, ReplyBytes(3, 100, 710, 1, {50})},
         "Failed to program Stage Left: Programming"},
        {"a second verifying", {receiving, verifying, verifying}, "Failed to verify Stage Left: Verifying"},
    };
    SimulatedDevice::UpdateBehaviour behaviour;
    // Keeps the simulator's own replies out, so that the run sees the rows' replies and no others.
    behaviour.answers = false;
    ASSERT_TRUE(BuildUpdater(behaviour));
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Four rows expect the same line, and the count of one below holds only if each row starts
        // with an empty log.
        m_log->Clear();
        // The same updater serves all rows, which also shows that a failed run can be armed and
        // started again.
        m_updater->ArmUpdate();
        m_updater->StartUpdating(MakeImage({{0x08000000, 400}}));
        for (const auto& reply : row.replies)
            Reply(reply);
        ASSERT_TRUE(PumpUntilState(DeviceUpdateState::Failed));
        EXPECT_EQ(m_log->Count(row.line), 1u);
        EXPECT_EQ(m_updater->Phase(), UpdatePhase::None);
    }
}

TEST_F(UpdaterDeviceTest, ProgressFollowsTheRepliesWithTruncatingArithmetic)
{
    SimulatedDevice::UpdateBehaviour behaviour;
    behaviour.answers = false;
    ASSERT_TRUE(BuildUpdater(behaviour));
    m_updater->ArmUpdate();
    m_updater->StartUpdating(MakeImage({{0x08000000, 4000}})); // 1000 words
    // Seven replies and the 0 of the start make the eight values expected below. Erasing gives
    // erased / 2, so 150 is capped to 100 and gives 50, and 33 gives 16. Programming gives 50 +
    // counted * 50 / 1000: 500 words give 75, and 999 give 50 + 49 = 99, so 100 is not shown
    // before the last word.
    Reply(ReplyBytes(1, 150, 710, 1, {0}));                    // taken as 100 % erased
    Reply(ReplyBytes(1, 33, 710, 1, {0}));
    Reply(ReplyBytes(2, 100, 710, 1, {0}));
    Reply(ReplyBytes(2, 100, 710, 1, {500}));
    Reply(ReplyBytes(2, 100, 710, 1, {999}));
    Reply(ReplyBytes(2, 100, 710, 1, {1000})); // complete is valid
    Reply(ReplyBytes(4, 100, 710, 1, {1000}));
    ASSERT_TRUE(PumpUntil([&] { return m_driver->percents.size() == 8; }));
    // The fall from 50 to 16 and the repeated 100 belong to the expectation: progress follows each
    // reply as it comes, neither held at its highest value nor left out when it has not changed.
    EXPECT_EQ(m_driver->percents, (std::vector<std::uint32_t>{0, 50, 16, 50, 75, 99, 100, 100}));
    EXPECT_EQ(m_updater->Phase(), UpdatePhase::Verify);
    // The verify phase has a limit of its own, 3000 ms. The clock stood still through all the
    // replies, so the two advances here are the whole time counted.
    AdvanceAndPoll(2999);
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Busy);
    AdvanceAndPoll(1);
    EXPECT_TRUE(m_log->Contains("Stage Left timed out while verifying"));
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Failed);
}

TEST_F(UpdaterDeviceTest, RepliesBeforeAnyStartAreIgnored)
{
    SimulatedDevice::UpdateBehaviour behaviour;
    behaviour.answers = false;
    ASSERT_TRUE(BuildUpdater(behaviour));
    // Atomic, as the count is raised where the reply arrives, apart from the queue that the test
    // runs.
    std::atomic<int> arrived{0};
    auto counted = m_updater->Transport().OnUpdateProgress().Subscribe([&](const auto&) { ++arrived; });
    m_updater->ArmUpdate();
    // This reply would end a running update: its status is a failure and it names three sections.
    // Here the device is armed, but no image has been started.
    Reply(ReplyBytes(9, 0, 710, 3, {0, 0, 0}));
    // The device's own handler comes first and queues the reply; the queue is then run.
    ASSERT_TRUE(PumpUntil([&] { return arrived == 1; }));
    // Arrival alone proves nothing, since the reply is still queued. Only after the queue has run
    // do the checks below show that it was handled and ignored.
    m_dispatcher->RunAll();
    EXPECT_EQ(m_updater->State(), DeviceUpdateState::Busy);
    EXPECT_TRUE(m_log->StartingWith("Invalid response").empty());
    EXPECT_TRUE(m_log->StartingWith("Error updating").empty());
}

TEST_F(UpdaterDeviceTest, AnImageTheWireCannotCarryIsRefusedBeforeAnythingIsSent)
{
    ASSERT_TRUE(BuildUpdater());
    // Starts from a proper image of 8 bytes and cuts both the size and the data to 6, so the two
    // agree and the only thing wrong is that 6 bytes are not whole words.
    auto odd =
        std::make_shared<std::vector<Vt::Updater::Models::ImageElement>>(*MakeImage({{0x08000000, 8}}));
    (*odd)[0].section.size = 6;
    (*odd)[0].data.resize(6);
    // In turn: no section at all, a section without data, nine sections where eight are the most,
    // and a size that is not a multiple of four.
    std::vector<Vt::Updater::Models::FirmwareImage> bad = {
        std::make_shared<std::vector<Vt::Updater::Models::ImageElement>>(),
        MakeImage({{0x08000000, 0}}),
        MakeImage(std::vector<std::pair<std::uint32_t, std::uint32_t>>(9, {0x08000000, 4})),
        odd,
    };
    m_updater->ArmUpdate();
    for (const auto& image : bad)
        EXPECT_THROW(m_updater->StartUpdating(image), std::invalid_argument);
    EXPECT_EQ(m_sim->CountReceived(SimulatedDevice::OpSetUpdate), 0u);
}

} // namespace
