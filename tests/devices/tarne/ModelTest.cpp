// The TarnE's device model: its commands as datagrams, the lock bits and meters of its status,
// the Settings report and its events, and its presets' parts.
#include "TarnETestSupport.h"
#include "devices/tarne/models/PresetParts.h"
#include "devices/tarne/models/impl/PresetSet.h"
#include "vt/device/models/InvalidDataError.h"

#include <functional>
#include <gtest/gtest.h>

namespace TarnETests
{
namespace
{

using namespace TestSupport;
using Devices::TarnE::DacLevel;
using Devices::TarnE::Models::ICommandSender;
using Vt::Device::Types::ClockSource;
using Vt::Device::Types::InputChoice;
namespace Impl = Devices::TarnE::Models::Impl;

// One row of the command table. A row runs against a device and hub of its own, so no row sees the
// master or the datagrams of another.
struct CommandCase
{
    const char* what;
    // Set on the sender before the command goes out; -1 means no master. It decides the result for
    // the same call: choosing pair 0 with master 0 sends eight blocks, with master -1 just one.
    std::int32_t master;
    std::function<void(ICommandSender&)> send;
    Bytes payload; // of the one SetControl datagram sent
};

TEST(TarnECommandTest, EachCommandGoesOutInOneDatagram)
{
    // Expected when the master's own pair is changed: one {5, pair, choice, 0} block for each of
    // pairs 0 to 7, 32 bytes in a single datagram.
    Bytes all;
    for (std::uint8_t i = 0; i < 8; ++i)
        all.insert(all.end(), {5, i, 2, 0});
    // Two rows need care. Pair -1 equals the "no master" value -1, yet must not fan out to eight
    // blocks: one goes out, with -1 as the byte 255. Restoring part 1 sends mask 9, bits 0 and 3,
    // because that part covers two blocks, just as it does when a preset's parts are selected; 2
    // and 4 go out unchanged.
    const std::vector<CommandCase> cases{
        {"choice of the master's pair", 0,
         [](ICommandSender& s) { s.SendInputChoice(0, InputChoice::Digital); }, all},
        {"choice of pair 3 with a master",
         0,
         [](ICommandSender& s) { s.SendInputChoice(3, InputChoice::Digital); },
         {5, 3, 2, 0}},
        {"choice of pair 0, no master",
         -1,
         [](ICommandSender& s) { s.SendInputChoice(0, InputChoice::Analogue); },
         {5, 0, 1, 0}},
        {"pair -1, no master",
         -1,
         [](ICommandSender& s) { s.SendInputChoice(-1, InputChoice::Auto); },
         {5, 255, 0, 0}},
        {"clock source", 0, [](ICommandSender& s) { s.SendTxClockSource(ClockSource::Input); }, {6, 2, 0, 0}},
        {"DAC level", 0, [](ICommandSender& s) { s.SendDacLevel(DacLevel::Plus24); }, {7, 2, 0, 0}},
        {"restore the device settings",
         -1,
         [](ICommandSender& s) { s.SendRestoreDefaults(1); },
         {0x80, 0, 0, 0, 9, 0, 0, 0}},
        {"restore the channel names",
         -1,
         [](ICommandSender& s) { s.SendRestoreDefaults(2); },
         {0x80, 0, 0, 0, 2, 0, 0, 0}},
        {"restore the inputs",
         -1,
         [](ICommandSender& s) { s.SendRestoreDefaults(4); },
         {0x80, 0, 0, 0, 4, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        auto hub = std::make_shared<FakeHub>();
        Impl::Device device(MakeIdentity(cEp0, Vt::Common::Endpoint()), hub);
        auto& sender = device.CommandSender();
        // A new device has no master. The rows with -1 rely on that value meaning the same when
        // set explicitly.
        EXPECT_EQ(sender.MasterChannel(), -1);
        sender.SetMasterChannel(c.master);
        c.send(sender);
        // Fatal, since sent[0] is read next. It also catches a fan-out that sends a datagram per
        // pair instead of one with eight blocks.
        ASSERT_EQ(hub->sent.size(), 1u) << c.what;
        const Bytes& datagram = hub->sent[0].bytes;
        EXPECT_EQ(datagram[10], WSetControl) << c.what;
        // The little-endian length at offset 8 counts the whole datagram, header included, so it
        // has to be filled in after the payload size is known.
        EXPECT_EQ(Le16(datagram, 8), datagram.size()) << c.what;
        EXPECT_EQ(Payload(datagram), c.payload) << c.what;
    }
}

TEST(TarnEDeviceTest, DeclaresItsChannelsAndDacFilters)
{
    using Vt::Device::Types::DacFilter;
    Impl::Device device(MakeIdentity(cEp0, Vt::Common::Endpoint()), std::make_shared<FakeHub>());
    const auto& info = device.DeviceInfo();
    EXPECT_EQ(info.NumDanteRxChannels(), 16u);
    EXPECT_EQ(info.NumDanteTxChannels(), 16u);
    EXPECT_TRUE(info.AdcFilters().empty());
    // The comparison covers the order too: rearranging the declared filters fails here even if the
    // set stays the same.
    EXPECT_EQ(info.DacFilters(), (std::vector<DacFilter>{DacFilter::Normal, DacFilter::Short, DacFilter::Slow,
                                                         DacFilter::SlowShort, DacFilter::SuperSlow}));
    EXPECT_TRUE(info.SrateChoices().empty());
    // Empty although the sender has SendTxClockSource: the TarnE's clock source is not offered
    // through this list.
    EXPECT_TRUE(info.ClockSourceChoices().empty());
}

TEST(TarnEStatusTest, LockEventsFollowTheChangedFlagBits)
{
    Recorder r;
    // The first status: every bit differs from the initial flags 0 only where set.
    r.Status(StatusPayload().Flags(1u << 3)); // pair 1 locked
    // Receive locks start at flag bit 2, so bit 3 is pair 1 and the event carries (8 >> 2) = 0x02,
    // a mask of all eight pairs and not a pair index.
    EXPECT_EQ(r.rxLocks, (std::vector<std::uint8_t>{0x02}));
    EXPECT_TRUE(r.txLocks.empty());
    r.Clear();

    // Flags are compared with those of the previous status, so an identical packet raises nothing.
    r.Status(StatusPayload().Flags(1u << 3));
    EXPECT_TRUE(r.rxLocks.empty());
    EXPECT_TRUE(r.txLocks.empty());

    r.Status(StatusPayload().Flags((1u << 3) | (1u << 10)));
    EXPECT_TRUE(r.rxLocks.empty());
    EXPECT_EQ(r.txLocks, (std::vector<bool>{true}));
    r.Clear();

    // The system bits (identify, clock lock) raise neither.
    r.Status(StatusPayload().Flags((1u << 3) | (1u << 10) | 3u));
    EXPECT_TRUE(r.rxLocks.empty());
    EXPECT_TRUE(r.txLocks.empty());

    // Forced: both, whatever changed.
    r.device.DeviceState().StatusReceiver().InvalidateCache();
    r.Status(StatusPayload().Flags((1u << 3) | (1u << 10) | 3u));
    EXPECT_EQ(r.rxLocks, (std::vector<std::uint8_t>{0x02}));
    EXPECT_EQ(r.txLocks, (std::vector<bool>{true}));
    r.Clear();

    // Two statuses before the UI thread runs: each lock announced once, as the second left it.
    auto& receiver = r.device.DeviceState().StatusReceiver();
    // The first status locks all pairs and drops the transmit lock, the second reverses both. The
    // receive event carries 0x00, the state at delivery, and 0xFF is never seen. The transmit lock
    // ends where it began, yet is still announced once: a change is remembered even if a later
    // status undoes it.
    r.OffUi(
        [&]
        {
            receiver.ParsePayload(StatusPayload().Flags(0xFFu << 2).bytes);
            receiver.ParsePayload(StatusPayload().Flags(1u << 10).bytes);
        });
    EXPECT_EQ(r.rxLocks, (std::vector<std::uint8_t>{0x00}));
    EXPECT_EQ(r.txLocks, (std::vector<bool>{true}));
}

TEST(TarnEStatusTest, MetersHoldTheirPeakUntilCaptured)
{
    Recorder r;
    auto& state = r.device.DeviceState();
    // Raw meter bytes run downwards, 255 being silence, and are captured as 255 - raw: raw 100
    // gives 155, raw 55 gives 200. Meters left unset stay at raw 255 and read 0.
    r.Status(StatusPayload().Meter(0, 255).Meter(1, 0).Meter(16, 100).Meter(31, 55));
    // Raw 200 is a level of 55, below the 155 already held for meter 16.
    r.Status(StatusPayload().Meter(16, 200)); // lower: the peak holds
    const auto meters = state.CaptureMeters();
    ASSERT_EQ(meters.size(), 32u);
    EXPECT_EQ(meters[0], 0);
    EXPECT_EQ(meters[1], 255);
    EXPECT_EQ(meters[16], 155);
    EXPECT_EQ(meters[31], 200);
    EXPECT_EQ(state.CaptureMeters()[1], 0); // cleared by the capture
    // Captures hand out the same buffer, so a result has to be read before the next capture
    // overwrites it. That is why the values above are checked first.
    EXPECT_EQ(state.CaptureMeters().data(), meters.data());

    // A payload short of its 32 meter bytes is dropped whole.
    Bytes shortPayload = StatusPayload().Meter(5, 0).Flags(1u << 10).bytes;
    // 43 bytes instead of 44. Meter 5 at full level and the transmit lock bit are both within the
    // bytes left, so taking any part of the packet would show in the checks below.
    shortPayload.pop_back();
    r.OffUi([&] { state.StatusReceiver().ParsePayload(shortPayload); });
    EXPECT_EQ(state.CaptureMeters()[5], 0);
    EXPECT_TRUE(r.txLocks.empty());
}

TEST(TarnEReportTest, OnlyAReportOfSixteenBytesIsTaken)
{
    Recorder r;
    auto& receiver = r.device.DeviceState().StatusReceiver();
    // One byte either side of the valid size. The DAC level at offset 3 survives both resizes, so
    // a report wrongly taken would raise an event.
    for (std::size_t size : {15u, 17u})
    {
        Bytes bytes = SettingsReport().DacLevel(2).bytes;
        bytes.resize(size, 0);
        EXPECT_TRUE(r.Report(1, bytes).empty()) << size;
        EXPECT_EQ(receiver.GetReportGeneration(4), -1) << size; // asked for again
    }
    // Generation 1 again, now accepted: the refused reports must not have recorded it, or this one
    // would be skipped as already seen.
    EXPECT_EQ(r.Report(1, SettingsReport().DacLevel(2).bytes), (std::vector{Ev(Op::DacLevel, 0, 2)}));
    EXPECT_EQ(receiver.GetReportGeneration(4), 1);
}

TEST(TarnEReportTest, EachChangedFieldIsAnnouncedOnceInOrder)
{
    Recorder r;
    const Bytes full = SettingsReport()
                           .Choices(0x0006)
                           .ClockSource(1)
                           .DacLevel(1)
                           .RxSrate(0, 2)
                           .RxSrate(7, 4)
                           .TxSrate(6)
                           .Selections(0x81)
                           .bytes;
    // Events follow a fixed order, not the byte order: the selections, byte 13, come second. Pairs
    // 1 to 6 report rate 0, equal to the initial value, and raise nothing.
    EXPECT_EQ(r.Report(1, full),
              (std::vector{Ev(Op::InputChoices, 0, 6), Ev(Op::InputSelections, 0, 0x81),
                           Ev(Op::TxClockSource, 0, 1), Ev(Op::DacLevel, 0, 1), Ev(Op::OutputSrate, 0, 6),
                           Ev(Op::InputSrate, 0, 2), Ev(Op::InputSrate, 7, 4)}));

    // The same generation again is skipped, even with other bytes.
    EXPECT_TRUE(r.Report(1, SettingsReport().DacLevel(2).bytes).empty());

    // Only pair 5's rate changed: one event.
    Bytes five = full;
    five[4 + 5] = 3;
    // Also shows that the skipped report was not stored: had its DAC level 2 been kept, going back
    // to 1 would add an event here.
    EXPECT_EQ(r.Report(2, five), (std::vector{Ev(Op::InputSrate, 5, 3)}));

    // Values outside the enumerations are announced as received.
    Bytes odd = five;
    odd[3] = 9;
    EXPECT_EQ(r.Report(3, odd), (std::vector{Ev(Op::DacLevel, 0, 9)}));

    // Two reports before the UI thread runs: each event carries the value its report found.
    auto& state = r.device.DeviceState();
    // Unlike the lock events, these are not merged. The level goes from 9 to 0 to 1 and both steps
    // arrive, the first still carrying 0.
    r.OffUi(
        [&]
        {
            Bytes a = odd;
            a[3] = 0;
            state.ParseReport(4, 4, a);
            a[3] = 1;
            state.ParseReport(4, 5, a);
        });
    EXPECT_EQ(r.Take(), (std::vector{Ev(Op::DacLevel, 0, 0), Ev(Op::DacLevel, 0, 1)}));

    // ForceUpdate re-announces every cached value, at once, every pair's rate included.
    state.FunctionState().ForceUpdate();
    std::vector<ReportArgs> forced{Ev(Op::InputChoices, 0, 6), Ev(Op::InputSelections, 0, 0x81),
                                   Ev(Op::TxClockSource, 0, 1), Ev(Op::DacLevel, 0, 1),
                                   Ev(Op::OutputSrate, 0, 6)};
    // The cached rates by pair: 2 and 4 from the first report, 3 from the second. Pairs still at 0
    // are announced as well, giving 13 events in all.
    const std::uint16_t rates[] = {2, 0, 0, 0, 0, 3, 0, 4};
    for (std::uint8_t p = 0; p < 8; ++p)
        forced.push_back(Ev(Op::InputSrate, p, rates[p]));
    // Read directly, without running the UI queue: the forced events have been raised by the time
    // ForceUpdate returns.
    EXPECT_EQ(r.events, forced);
}

TEST(TarnEReportTest, OtherReportTypesAreTheFrameworks)
{
    Recorder r;
    // A names report of type 3 is not a Settings report, whatever its length.
    EXPECT_TRUE(r.Report(1, SettingsReport().DacLevel(1).bytes, 3).empty());
    // Generations are kept by report type, so a type 3 report leaves type 4 unreceived at -1.
    EXPECT_EQ(r.device.DeviceState().StatusReceiver().GetReportGeneration(4), -1);
}

// The blocks of preset data: {type, param, u16 words, payload}.
std::vector<Bytes> Blocks(const std::vector<std::uint8_t>& data)
{
    std::vector<Bytes> blocks;
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        // The length field counts 4-byte words after the 4-byte header: a count of 1 makes a block
        // of 8 bytes. A count of 0 still advances by 4, so the loop ends.
        const std::size_t size = 4 + 4u * Le16(data, at + 2);
        blocks.emplace_back(data.begin() + static_cast<long>(at),
                            data.begin() + static_cast<long>(at + size));
        at += size;
    }
    return blocks;
}

TEST(TarnEPresetTest, APresetHoldsFourBlocksAndSettingsSelectsTheInputs)
{
    Recorder r;
    auto& state = r.device.DeviceState();
    {
        // Taken before any report has arrived: the Settings and Audio blocks are still present,
        // with zero payloads, so the block count does not depend on what was received.
        auto preset = std::dynamic_pointer_cast<Impl::PresetSet>(state.SerialisePreset("Fresh"));
        ASSERT_NE(preset, nullptr);
        const auto blocks = Blocks(*preset->RawData());
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(blocks[2], (Bytes{2, 0, 1, 0, 0, 0, 0, 0}));
        EXPECT_EQ(blocks[3], (Bytes{3, 0, 1, 0, 0, 0, 0, 0}));
    }

    r.Report(1, SettingsReport().Choices(0xA5C3).ClockSource(2).DacLevel(1).bytes);
    auto preset = std::dynamic_pointer_cast<Impl::PresetSet>(state.SerialisePreset("Show"));
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Name(), "Show");
    const auto blocks = Blocks(*preset->RawData());
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0][0], 0);
    EXPECT_EQ(blocks[1][0], 1);
    // The choices word is stored low byte first and padded to a full word: 0xA5C3 becomes C3 A5 00
    // 00.
    EXPECT_EQ(blocks[2], (Bytes{2, 0, 1, 0, 0xC3, 0xA5, 0, 0}));
    EXPECT_EQ(blocks[3], (Bytes{3, 0, 1, 0, 2, 1, 0, 0}));

    // The product's three parts select the four blocks: "Audio settings" takes the Audio block.
    const auto join = [](std::initializer_list<Bytes> parts)
    {
        Bytes b;
        for (const Bytes& p : parts)
            b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    // The first argument is a mask of parts. Part 1 joins blocks 0 and 3, which are not adjacent,
    // in their stored order; mask 7 gives back the whole preset.
    EXPECT_EQ(preset->GetSelectedParts(1, 3), join({blocks[0], blocks[3]}));
    EXPECT_EQ(preset->GetSelectedParts(2, 3), join({blocks[1]}));
    EXPECT_EQ(preset->GetSelectedParts(4, 3), join({blocks[2]}));
    EXPECT_EQ(preset->GetSelectedParts(7, 3), *preset->RawData());
    EXPECT_EQ(preset->GetSelectedParts(1, 0), join({blocks[0], blocks[3]})); // 0: any count

    // A stored preset of another part count is refused.
    Impl::PresetSet three("Three", join({blocks[0], blocks[1], blocks[2]}));
    // Three blocks match the part count 3 passed in, yet this throws: the stored data must hold
    // all four blocks, whichever part is asked for.
    EXPECT_THROW(three.GetSelectedParts(1, 3), Vt::Device::Models::InvalidDataError);

    // The table lists just the block of type 2, not the other three a preset holds. Fatal, because
    // the entry is read next.
    ASSERT_EQ(Devices::TarnE::Models::cPresetParts.size(), 1u);
    EXPECT_EQ(Devices::TarnE::Models::cPresetParts[0].type, 2);
    EXPECT_EQ(Devices::TarnE::Models::cPresetParts[0].name, "Settings");
    EXPECT_FALSE(Devices::TarnE::Models::cPresetParts[0].isAdvanced);
}

} // namespace
} // namespace TarnETests
