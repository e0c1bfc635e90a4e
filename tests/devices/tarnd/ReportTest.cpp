// The current TarnD's two model reports and status block, framed by hand: what each announces,
// the generation rule, the clamps, the meters and the preset parts made of the reports' records.
#include "TarnDTestSupport.h"
#include "devices/tarnd/models/impl/Device.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace TarnDTests;
using Device = Devices::TarnD::Models::Impl::Device;

Bytes Status(const StatusBlock& block, Bytes generations = {})
{
    return StatusPayload(block.bytes, std::move(generations), 8);
}

// A first MicInBoard: channel 0 Reserved (read as Line) at line gain 4, channel 1 Mic at 12,
// channel 2 Phantom at 17, channel 3 Line at 20 (above line's 6); pairs 0 and 2 stereo.
MicInBoard FirstMicIn()
{
    return MicInBoard()
        .Modes(0x00 | (2u << 2) | (3u << 4) | (1u << 6))
        .Gain(0, 1, 4)
        .Gain(1, 2, 12)
        .Gain(1, 1, 3)
        .Gain(2, 3, 17)
        .Gain(3, 1, 20)
        .Pairings(0x05);
}

TEST(TarnDReportTest, FirstMicInBoardAnnouncesEveryChannelsModeAndGainAndTheStereoPairs)
{
    Recorder<Device> d;
    std::vector<ReportArgs> expected;
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> modeGain{{1, 4}, {2, 12}, {3, 17}, {1, 6}};
    for (std::uint8_t c = 0; c < 16; ++c)
    {
        const auto [mode, gain] = c < 4 ? modeGain[c] : std::pair<std::uint16_t, std::uint16_t>{1, 0};
        expected.push_back(Ev(Op::AnalogueInputMode, c, mode));
        expected.push_back(Ev(Op::AnalogueGainIndex, c, gain));
    }
    // The gain pass repeats the gains that differ from the (zero) records before.
    for (const auto& [c, g] :
         std::vector<std::pair<std::uint8_t, std::uint16_t>>{{0, 4}, {1, 12}, {2, 17}, {3, 6}})
        expected.push_back(Ev(Op::AnalogueGainIndex, c, g));
    expected.push_back(Ev(Op::ChannelPairing, 0, 1));
    expected.push_back(Ev(Op::ChannelPairing, 2, 1));
    EXPECT_EQ(d.Report(5, 1, FirstMicIn().bytes), expected);
    EXPECT_EQ(d.device.DeviceState().StatusReceiver().GetReportGeneration(5), 1);

    // Channel 1 to Line: its mode, then its line gain; pair 0 to mono.
    EXPECT_EQ(
        d.Report(5, 2, FirstMicIn().Modes(0x00 | (1u << 2) | (3u << 4) | (1u << 6)).Pairings(0x04).bytes),
        (std::vector<ReportArgs>{Ev(Op::AnalogueInputMode, 1, 1), Ev(Op::AnalogueGainIndex, 1, 3),
                                 Ev(Op::AnalogueGainIndex, 3, 6), Ev(Op::ChannelPairing, 0, 0)}));
}

TEST(TarnDReportTest, IoBoardAnnouncesTheChoicesThatChangedWithThreeTakenAsDigital)
{
    Recorder<Device> d;
    // Pair 0 Auto, 1 Analogue, 2 Digital, 3 both bits.
    EXPECT_EQ(d.Report(4, 1, IoBoard(0x00E4)),
              (std::vector<ReportArgs>{Ev(Op::InputChoice, 1, 1), Ev(Op::InputChoice, 2, 2),
                                       Ev(Op::InputChoice, 3, 2)}));
    EXPECT_EQ(d.Report(4, 2, IoBoard(0x00E5)), (std::vector<ReportArgs>{Ev(Op::InputChoice, 0, 1)}));
    EXPECT_TRUE(d.Report(4, 3, IoBoard(0x00E5)).empty());
    // Pair 3's "3" was kept as Digital: reporting 2 now changes nothing.
    EXPECT_TRUE(d.Report(4, 4, IoBoard(0x00A5)).empty());
}

TEST(TarnDReportTest, AReportIsTakenOnceAndAShortOneIsAskedForAgain)
{
    Recorder<Device> d;
    EXPECT_EQ(d.Report(4, 7, IoBoard(0x0001)).size(), 1u);
    EXPECT_TRUE(d.Report(4, 7, IoBoard(0x0002)).empty()) << "the same generation is not parsed again";

    EXPECT_TRUE(d.Report(4, 8, Bytes{2, 0, 0}).empty());
    EXPECT_TRUE(d.Report(5, 1, Bytes(71, 0)).empty());
    auto& receiver = d.device.DeviceState().StatusReceiver();
    EXPECT_EQ(receiver.GetReportGeneration(4), 7);
    EXPECT_EQ(receiver.GetReportGeneration(5), -1);

    // The next status showing generation 8 asks for the report again.
    d.Status(Status(StatusBlock(), {0, 0, 0, 0, 8, 0xFF}));
    EXPECT_EQ(d.TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    receiver.ConfirmReportReceived(1, 0);
    receiver.ConfirmReportReceived(2, 0);
    receiver.ConfirmReportReceived(3, 0);
    d.Status(Status(StatusBlock(), {0, 0, 0, 0, 8, 0xFF}));
    EXPECT_EQ(d.TakeMissing(), (std::vector<std::int32_t>{4, 5}));
}

TEST(TarnDReportTest, NewerReportQueuedBeforeTheUiRunsIsTheOneApplied)
{
    Recorder<Device> d;
    // Both queued updates read the newer record: pair 0 goes straight to Digital.
    EXPECT_EQ(d.OffUi(
                  [&]
                  {
                      d.device.DeviceState().ParseReport(4, 1, IoBoard(0x0001));
                      d.device.DeviceState().ParseReport(4, 2, IoBoard(0x0002));
                  }),
              (std::vector<ReportArgs>{Ev(Op::InputChoice, 0, 2)}));
}

TEST(TarnDStatusTest, LocksAndSelectionsPerChangedPairAndAllOfThemWhenForced)
{
    Recorder<Device> d;
    EXPECT_EQ(d.Status(Status(StatusBlock().Locks(0x81).Selections(0x01))),
              (std::vector<ReportArgs>{Ev(Op::Aes3Lock, 0, 1), Ev(Op::Aes3Lock, 7, 1),
                                       Ev(Op::SelectedInput, 0, 1)}));
    EXPECT_EQ(d.Status(Status(StatusBlock().Locks(0x89).Selections(0x01))),
              (std::vector<ReportArgs>{Ev(Op::Aes3Lock, 3, 1)}));
    EXPECT_TRUE(d.Status(Status(StatusBlock().Locks(0x89).Selections(0x01))).empty());

    // Invalidating announces the whole report state at once (zero records: modes 0) ...
    d.device.DeviceState().InvalidateCache();
    const auto now = d.Take();
    ASSERT_EQ(now.size(), 8u + 32u + 8u);
    EXPECT_EQ(now[0], Ev(Op::InputChoice, 0, 0));
    EXPECT_EQ(now[8], Ev(Op::AnalogueInputMode, 0, 0));
    EXPECT_EQ(now[9], Ev(Op::AnalogueGainIndex, 0, 0));
    EXPECT_EQ(now[47], Ev(Op::ChannelPairing, 7, 0));
    // ... and the next status every pair's lock, then every pair's selection.
    std::vector<ReportArgs> forced;
    for (std::uint8_t p = 0; p < 8; ++p)
        forced.push_back(Ev(Op::Aes3Lock, p, (0x89 >> p) & 1));
    for (std::uint8_t p = 0; p < 8; ++p)
        forced.push_back(Ev(Op::SelectedInput, p, p == 0 ? 1 : 0));
    EXPECT_EQ(d.Status(Status(StatusBlock().Locks(0x89).Selections(0x01))), forced);
}

TEST(TarnDStatusTest, MetersHoldTheirPeaksUntilCaptured)
{
    Recorder<Device> d;
    d.Status(Status(StatusBlock().Meter(0, 0).Meter(15, 100).Meter(31, 55)));
    d.Status(Status(StatusBlock().Meter(0, 10).Meter(15, 50).Meter(16, 254)));
    auto& state = d.device.DeviceState();
    const auto first = state.CaptureMeters();
    Bytes expected(32, 0);
    expected[0] = 255;
    expected[15] = 205;
    expected[16] = 1;
    expected[31] = 200;
    EXPECT_EQ(Bytes(first.begin(), first.end()), expected);
    const auto second = state.CaptureMeters();
    EXPECT_EQ(second.data(), first.data());
    EXPECT_EQ(Bytes(second.begin(), second.end()), Bytes(32, 0));
}

// The parts of a preset: {type, 0, u16 length in words} and the payload.
std::vector<std::pair<std::uint8_t, Bytes>> Parts(const std::shared_ptr<Vt::Device::Models::IPreset>& preset)
{
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    const Bytes data = framework && framework->RawData() ? *framework->RawData() : Bytes{};
    std::vector<std::pair<std::uint8_t, Bytes>> parts;
    for (std::size_t at = 0; at + 4 <= data.size(); at += 4 + 4u * Le16(data, at + 2))
        parts.emplace_back(data[at],
                           Bytes(data.begin() + static_cast<long>(at) + 4,
                                 data.begin() + static_cast<long>(at + 4 + 4u * Le16(data, at + 2))));
    return parts;
}

TEST(TarnDPresetTest, APresetHoldsTheReportedStateClampedInTheReportLayouts)
{
    Recorder<Device> d;
    d.Report(4, 1, IoBoard(0x00C1));
    d.Report(5, 1, FirstMicIn().bytes);
    const auto parts = Parts(d.device.DeviceState().SerialisePreset("Show"));
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].first, 0);
    EXPECT_EQ(parts[1].first, 1);
    EXPECT_EQ(parts[2], (std::pair<std::uint8_t, Bytes>{2, IoBoard(0x0081)})) << "3 kept as Digital";
    // Reserved read as Line (channel 0 and 4-15), channel 3's line gain 20 kept as 6.
    MicInBoard kept = FirstMicIn().Modes(0x55555579).Gain(3, 1, 6);
    EXPECT_EQ(parts[3], (std::pair<std::uint8_t, Bytes>{3, kept.bytes}));
}

TEST(TarnDPresetTest, ADemonstrationDeviceFollowsAnAppliedPresetARealOneWaitsForItsReports)
{
    const auto block = [](std::uint8_t type, const Bytes& payload)
    {
        Bytes b{type, 0, static_cast<std::uint8_t>(payload.size() / 4), 0};
        b.insert(b.end(), payload.begin(), payload.end());
        return b;
    };
    Bytes preset = block(2, IoBoard(0x0002));
    const Bytes micIn = block(3, MicInBoard().Modes(0xFFFFFFFF).Gain(5, 3, 30).Pairings(0x80).bytes);
    preset.insert(preset.end(), micIn.begin(), micIn.end());
    const Bytes shortPart = block(3, Bytes(68, 0)); // too short for the input settings: ignored
    preset.insert(preset.end(), shortPart.begin(), shortPart.end());

    Recorder<Device> real;
    real.device.DeviceState().DeserialisePreset(preset);
    EXPECT_TRUE(real.Take().empty());

    Recorder<Device> demo(true);
    demo.device.DeviceState().DeserialisePreset(preset);
    const auto events = demo.Take();
    ASSERT_EQ(events.size(), 1u + 32u + 1u + 1u);
    EXPECT_EQ(events[0], Ev(Op::InputChoice, 0, 2));
    EXPECT_EQ(events[1 + 10], Ev(Op::AnalogueInputMode, 5, 3));
    EXPECT_EQ(events[1 + 11], Ev(Op::AnalogueGainIndex, 5, 17));
    EXPECT_EQ(events[33], Ev(Op::AnalogueGainIndex, 5, 17));
    EXPECT_EQ(events[34], Ev(Op::ChannelPairing, 7, 1));
}

} // namespace
