// A TarnD with old firmware: its 60-byte status announces every kind of value, framed by hand,
// and its output channel names are never asked for.
#include "TarnDTestSupport.h"
#include "devices/tarnd/models/impl/legacy/Device.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace TarnDTests;
using Legacy = Devices::TarnD::Models::Impl::Legacy::Device;

// Hands hand-built statuses to the legacy model and compares the events it announces. Each status
// is measured against the values held from the one before, so a first status announces what isn't
// zero and a repeat announces nothing, until InvalidateCache makes the next one announce
// everything. The same payload carries the meters and, where a test gives them, the report
// generations that decide what is asked for.
Bytes Status(const LegacyBlock& block, Bytes generations = {})
{
    return StatusPayload(block.bytes, std::move(generations), 4);
}

// Modes take two bits a channel, so 3 << 6 is mode 3 for channel 3 and 1 << 30 mode 1 for channel
// 15. Choices take two bits a pair, 2 << 14 being pair 7; the other masks take one bit a pair,
// 0x80 being pair 7.
LegacyBlock Stage()
{
    // Channel 0 Mic at 12, channel 3 Phantom at 5, channel 15 Line; pair 1 stereo, pair 7
    // Digital, locked and using it.
    return LegacyBlock()
        .Modes(0x2u | (3u << 6) | (1u << 30))
        .Gain(0, 12)
        .Gain(3, 5)
        .Pairings(0x02)
        .Choices(2u << 14)
        .Locks(0x80)
        .Selections(0x80);
}

TEST(TarnDLegacyTest, StatusAnnouncesWhatChangedInTheOrderOfKinds)
{
    Recorder<Legacy> d;
    EXPECT_EQ(d.Status(Status(Stage())),
              (std::vector<ReportArgs>{Ev(Op::AnalogueInputMode, 0, 2), Ev(Op::AnalogueInputMode, 3, 3),
                                       Ev(Op::AnalogueInputMode, 15, 1), Ev(Op::AnalogueGainIndex, 0, 12),
                                       Ev(Op::AnalogueGainIndex, 3, 5), Ev(Op::ChannelPairing, 1, 1),
                                       Ev(Op::InputChoice, 7, 2), Ev(Op::SelectedInput, 7, 1),
                                       Ev(Op::Aes3Lock, 7, 1)}));
    EXPECT_TRUE(d.Status(Status(Stage())).empty());
    // A second Gain for the same channel replaces the first, so this block differs from the held
    // one in a single value.
    EXPECT_EQ(d.Status(Status(Stage().Gain(3, 6))),
              (std::vector<ReportArgs>{Ev(Op::AnalogueGainIndex, 3, 6)}));
    // As the device sent them: a mode 0 and an input choice 3 are passed on.
    EXPECT_EQ(d.Status(Status(Stage().Gain(3, 6).Modes(0x0u | (3u << 6) | (1u << 30)).Choices(3u << 14))),
              (std::vector<ReportArgs>{Ev(Op::AnalogueInputMode, 0, 0), Ev(Op::InputChoice, 7, 3)}));
}

TEST(TarnDLegacyTest, ForcedStatusAnnouncesEveryChannelAndPair)
{
    Recorder<Legacy> d;
    d.Status(Status(Stage()));
    d.device.DeviceState().InvalidateCache();
    EXPECT_TRUE(d.Take().empty()) << "no report state to announce before the status";
    const auto events = d.Status(Status(Stage()));
    // Sixteen modes, sixteen gains and four kinds of value for eight pairs: 64 events, zeros
    // included.
    ASSERT_EQ(events.size(), 16u + 16u + 4u * 8u);
    // Runs of one kind are folded into a single entry. A kind that came back after another would
    // be listed twice and fail the comparison.
    std::vector<Op> kinds;
    for (const auto& e : events)
        if (kinds.empty() || kinds.back() != e.opcode)
            kinds.push_back(e.opcode);
    EXPECT_EQ(kinds, (std::vector<Op>{Op::AnalogueInputMode, Op::AnalogueGainIndex, Op::ChannelPairing,
                                      Op::InputChoice, Op::SelectedInput, Op::Aes3Lock}));
    EXPECT_EQ(events[15], Ev(Op::AnalogueInputMode, 15, 1));
    EXPECT_EQ(events[16 + 3], Ev(Op::AnalogueGainIndex, 3, 5));
    EXPECT_EQ(events[32 + 1], Ev(Op::ChannelPairing, 1, 1));
    EXPECT_EQ(events[40 + 7], Ev(Op::InputChoice, 7, 2));
    EXPECT_EQ(events.back(), Ev(Op::Aes3Lock, 7, 1));
    // The forcing is used up by one status; the same block again is compared as usual.
    EXPECT_TRUE(d.Status(Status(Stage())).empty());
}

TEST(TarnDLegacyTest, MetersOfTheLegacyStatus)
{
    Recorder<Legacy> d;
    // The status holds levels upside down, and they are read as 255 minus the byte: 0 gives 255,
    // 200 gives 55.
    d.Status(Status(Stage().Meter(1, 0).Meter(30, 200)));
    const auto levels = d.device.DeviceState().CaptureMeters();
    ASSERT_EQ(levels.size(), 32u);
    EXPECT_EQ(levels[1], 255);
    EXPECT_EQ(levels[30], 55);
    EXPECT_EQ(levels[0], 0);
    // Reading takes the levels: with no status in between, a second read finds all 32 at zero.
    const auto again = d.device.DeviceState().CaptureMeters();
    EXPECT_EQ(Bytes(again.begin(), again.end()), Bytes(32, 0));
}

TEST(TarnDLegacyTest, OutputNamesAreNeverAskedFor)
{
    Recorder<Legacy> d;
    // The position in the list is the report's type. Types 1, 2 and 3 all have a generation not
    // yet held, but 3 is left out of what is missing.
    d.Status(Status(Stage(), {0, 1, 1, 1}));
    EXPECT_EQ(d.TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    auto& receiver = d.device.DeviceState().StatusReceiver();
    receiver.ConfirmReportReceived(1, 1);
    receiver.ConfirmReportReceived(2, 1);

    d.Status(Status(Stage(), {0, 1, 1, 5}));
    EXPECT_TRUE(d.TakeMissing().empty());
    // Type 3 takes over the announced generation without any report arriving, which is what keeps
    // it from being asked for.
    EXPECT_EQ(receiver.GetReportGeneration(3), 5);
    EXPECT_EQ(receiver.GetReportGeneration(4), -1) << "no model reports";

    // Type 1 moves from 1 to 2 and is asked for again; type 2 still matches its confirmed
    // generation.
    d.Status(Status(Stage(), {0, 2, 1, 6}));
    EXPECT_EQ(d.TakeMissing(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(receiver.GetReportGeneration(3), 6);
}

} // namespace
