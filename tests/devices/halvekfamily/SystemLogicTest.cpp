// The System and Logic reports of both models taken over with their clamps and change codes,
// and the user's changes sent as commands.
#include "HalvekTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::Models::GameSourceReportType;
using Family::Models::MicInputReportType;
using Family::Models::SystemReportType;
using Family::Types::CompressorMode;
using Family::Types::EncoderId;
using Family::Types::MicInput;
using Family::Types::TalkButtonId;
using Vt::Device::Types::EnableState;
using Vt::Device::Types::LockState;
using Vt::Device::Types::OffOnState;
using Mic = MicInputReportType;

// Empty fixture template, there only to carry the type parameter: each typed test builds its own
// Station, so no report, generation or local state passes from one test to the next.
template <typename T> class HalvekSystemTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
// Every TYPED_TEST below is compiled and run once for each model, so an expectation that differs
// between the two has to come from station.Layout() and not from a literal.
TYPED_TEST_SUITE(HalvekSystemTest, Models);

// Reports are fed under type 4 with a rising generation, and each step looks at the codes raised
// since the last Take(). The order inside the lists matters as well as the content, because they
// are compared as vectors.
TYPED_TEST(HalvekSystemTest, ASystemReportIsTakenOverWithItsClampsAndCodesInOrder)
{
    Station<TypeParam> station;
    auto& mic = station.State().MicInputState();
    auto& game = station.State().GameSourceState();
    Log<Mic> micCodes(mic.OnMicReport());
    Log<GameSourceReportType> gameCodes(game.OnGameSourceReport());

    // Phantom on, compressor bits 3, game source 7, filter on; noise reduction 0 (off); a gain
    // above 71.
    station.Report(4, 1, System(0x01 | 0x38 | 0xC0 | 0x100, 0x08, 0, {90, 12, 30, 30}));
    // The single lock byte 0x08 holds just the game source lock, yet UiLock is raised on the
    // microphone side too. MicSelection is missing because bit 2 of the flags stayed clear.
    EXPECT_EQ(Codes(micCodes.Take()), (std::vector<Mic>{Mic::Compressor, Mic::Hpf, Mic::NoiseReduction,
                                                        Mic::UiLock, Mic::Power, Mic::Gain}));
    EXPECT_EQ(Codes(gameCodes.Take()), (std::vector<GameSourceReportType>{GameSourceReportType::UiLock,
                                                                          GameSourceReportType::GameSource}));
    // The flags add up to 0x1F9. Bits 6-7 hold 3, one more than the highest compressor mode, and
    // are held at Heavy; bits 3-5 hold 7 and are held at the model's highest game source.
    EXPECT_EQ(mic.CompressorMode(), CompressorMode::Heavy);
    // Zero on the wire stands for off and is shown as 70, the upper end of the scale, so this
    // value is a translation and not a clamp.
    EXPECT_EQ(mic.NoiseReductionLevel(), 70);
    EXPECT_EQ(mic.Gain(), 71);
    EXPECT_EQ(mic.Power(), OffOnState::On);
    EXPECT_EQ(mic.MicHpfEnable(), EnableState::Enabled);
    EXPECT_EQ(game.GameSourceLock(), LockState::Locked);
    EXPECT_EQ(mic.GainLock(), LockState::Unlocked);
    EXPECT_EQ(game.GameSource(), station.Layout().maxGameSource); // Sdi (4) or Dante (3)

    // The same report again raises nothing.
    station.Report(4, 2, System(0x01 | 0x38 | 0xC0 | 0x100, 0x08, 0, {90, 12, 30, 30}));
    // The generation rose from 1 to 2, so this report really is parsed; the silence comes from
    // comparing values.
    EXPECT_TRUE(micCodes.Take().empty());
    EXPECT_TRUE(gameCodes.Take().empty());

    // Only the headset's nominal gain: Gain, although the shown gain stays.
    station.Report(4, 3, System(0x01 | 0x38 | 0xC0 | 0x100, 0x08, 0, {90, 12, 30, 31}));
    EXPECT_EQ(Codes(micCodes.Take()), (std::vector<Mic>{Mic::Gain}));
    EXPECT_EQ(mic.Gain(), 71);

    // The headset selected: its bias and gain are read.
    station.Report(4, 4, System(0x01 | 0x04 | 0x38 | 0xC0 | 0x100, 0x08, 0, {90, 12, 30, 31}));
    // One changed bit raises three codes: power and gain are views of the selected microphone, so
    // listeners have to read both again. The gain goes from 71 to the headset's 12, and power from
    // On to Off.
    EXPECT_EQ(Codes(micCodes.Take()), (std::vector<Mic>{Mic::MicSelection, Mic::Power, Mic::Gain}));
    EXPECT_EQ(mic.SelectedMic(), MicInput::Headset);
    EXPECT_EQ(mic.Power(), OffOnState::Off);
    EXPECT_EQ(mic.Gain(), 12);
    EXPECT_EQ(station.Sent(), std::vector<Bytes>{}) << "taking a report over sends nothing";
}

// Each call changes the local state, raises its code and sends a four-byte command starting with
// the command number. Sent() hands over the commands since its last call, which is why the second
// list starts with 10.
TYPED_TEST(HalvekSystemTest, UserChangesSendOnlyWhatDiffers)
{
    Station<TypeParam> station;
    auto& mic = station.State().MicInputState();
    Log<Mic> micCodes(mic.OnMicReport());

    // 70 goes out as 0, the reverse of the translation made when a report is read, while 69 goes
    // out unchanged. The second 69 equals the stored level and neither sends nor raises anything.
    mic.SendNoiseReductionLevel(70);
    mic.SendNoiseReductionLevel(69);
    mic.SendNoiseReductionLevel(69);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{25, 0, 0, 0}, {25, 69, 0, 0}}));
    EXPECT_EQ(Codes(micCodes.Take()), (std::vector<Mic>{Mic::NoiseReduction, Mic::NoiseReduction}));

    // The selection comes first because the power and gain calls below act on whichever microphone
    // is selected at that moment.
    mic.SendSelectedMic(MicInput::Headset);
    EXPECT_EQ(Codes(micCodes.Take()), (std::vector<Mic>{Mic::MicSelection, Mic::Power, Mic::Gain}));
    mic.SendPower(OffOnState::On); // the headset's bias
    mic.SendGain(33);              // the headset's gain
    mic.SendGain(33);
    // Locks share one byte that is sent whole, so each command repeats the locks already set: 0x01
    // for gain, 0x03 with power added, 0x0B once the game source lock adds 0x08.
    mic.SendGainLock(LockState::Locked);
    mic.SendPowerLock(LockState::Locked);
    mic.SendCompressorMode(CompressorMode::Normal);
    mic.SendMicHpfEnable(EnableState::Enabled);
    station.State().GameSourceState().SetGameSource(2);
    station.State().GameSourceState().SetGameSourceLock(LockState::Locked);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{10, 1, 0, 0},
                                                  {7, 1, 1, 0},
                                                  {5, 33, 0, 0},
                                                  {24, 0x01, 0, 0},
                                                  {24, 0x03, 0, 0},
                                                  {8, 1, 0, 0},
                                                  {26, 0, 1, 0},
                                                  {9, 2, 0, 0},
                                                  {24, 0x0B, 0, 0}}));
    EXPECT_EQ(mic.Gain(), 33);
    EXPECT_EQ(mic.Power(), OffOnState::On);
    // Back on XLR the gain reads 0 and the power Off, which shows that the 33 and the On above
    // were stored for the headset alone.
    mic.SendSelectedMic(MicInput::Xlr);
    EXPECT_EQ(mic.Gain(), 0);
    EXPECT_EQ(mic.Power(), OffOnState::Off);
}

// A refused report must not leave its generation behind, or the complete report with the same
// number would be skipped as already known.
TYPED_TEST(HalvekSystemTest, AShortReportIsRefusedAndAskedForAgain)
{
    Station<TypeParam> station;
    Log<Mic> micCodes(station.State().MicInputState().OnMicReport());
    // Seven bytes are too few for this report. The generation stays at -1, so the full report
    // numbered 5 still counts as new.
    station.Report(4, 5, Bytes(7, 0));
    EXPECT_EQ(station.Generation(4), -1);
    station.Report(4, 5, System(0x100));
    EXPECT_EQ(station.Generation(4), 5);
    EXPECT_FALSE(micCodes.Take().empty());
    // The same generation is not parsed again.
    station.Report(4, 5, System(0x000));
    // The last report has the filter bit cleared but carries generation 5 again, so its content is
    // ignored and the filter stays Enabled.
    EXPECT_EQ(station.State().MicInputState().MicHpfEnable(), EnableState::Enabled);
}

// The bit is inverted: set means the switch is disabled, and a fresh state with the bit clear
// reads Enabled. The command is not inverted, as 1 in its third byte enables.
TEST(HalvekMxSystemTest, TheUsbEthernetSwitchFollowsBitNine)
{
    Station<HalvekMxModel> station;
    auto& system = station.State().SystemState();
    Log<SystemReportType> codes(system.OnSystemReport());
    EXPECT_EQ(system.UsbEtherEnable(), EnableState::Enabled);
    station.Report(4, 1, System(0x200));
    EXPECT_EQ(system.UsbEtherEnable(), EnableState::Disabled);
    EXPECT_EQ(Codes(codes.Take()), (std::vector<SystemReportType>{SystemReportType::UsbEther}));
    system.SetUsbEtherEnable(EnableState::Enabled);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{28, 0, 1, 0}}));

    // The Halvek has no such bit: it is never taken over.
    Station<HalvekModel> halvek;
    halvek.Report(4, 1, System(0x200));
    // The local flags are checked directly, since a bit stored here would take part in later
    // comparisons without showing up in a getter.
    EXPECT_EQ(halvek.State().System().LocalState().flags & 0x200, 0);
}

// A separate suite for report type 6, so that the logic tests are listed and filtered apart from
// the system ones; it runs over the same Models list.
template <typename T> class HalvekLogicTest : public ::testing::Test
{
};
TYPED_TEST_SUITE(HalvekLogicTest, Models);

// Out-of-range fields are held at their highest value and do not cause the report to be refused.
TYPED_TEST(HalvekLogicTest, ALogicReportIsTakenOverWithItsClamps)
{
    Station<TypeParam> station;
    auto& logic = station.State().LogicState();
    Log<std::uint8_t> codes(logic.OnReport());
    const auto c = station.Layout().logicCodes;

    // Role 3, ids 0x9A (team 9, player 10), button modes 7 and 2, the unknown flag bits 4-7.
    station.Report(6, 1, Logic(0xF3, 0x9A, 0x27, 0x00));
    // The low bits of 0xF3 give role 3, held at 2. In 0x9A the high digit is the team and the low
    // digit the player, both held at 7. In 0x27 the low digit belongs to Me, 7 held at 5, and the
    // high digit to Team, where 2 is in range.
    EXPECT_EQ(logic.Role(), 2);
    EXPECT_EQ(logic.TeamId(), 7);
    EXPECT_EQ(logic.PlayerId(), 7);
    EXPECT_EQ(logic.GetButtonMode(TalkButtonId::Me), 5);
    EXPECT_EQ(logic.GetButtonMode(TalkButtonId::Team), 2);
    EXPECT_EQ(station.State().Logic().LocalState().flags & 0xF0, 0) << "unknown flag bits are not taken";
    const auto taken = Codes(codes.Take());
    // Only the two ends of the sequence are fixed here: the role comes first and the unit id last.
    ASSERT_GE(taken.size(), 3u);
    EXPECT_EQ(taken.front(), c.role);
    EXPECT_EQ(taken.back(), c.unitId);

    station.Report(6, 2, Logic(0xF3, 0x9A, 0x27, 0x00));
    // The comparison must use the clamped and masked values. Held against the raw bytes, role 3
    // would differ from the stored 2 on every report and raise its code again.
    EXPECT_TRUE(codes.Take().empty()) << "an equal report raises nothing";
}

// Twelve calls give eleven commands and nine codes: the repeated global lock is dropped, and the
// two button presses are sent without raising a code.
TYPED_TEST(HalvekLogicTest, UserChangesSendTheirCommands)
{
    Station<TypeParam> station;
    auto& logic = station.State().LogicState();
    Log<std::uint8_t> codes(logic.OnReport());
    const auto c = station.Layout().logicCodes;

    logic.SendEncoderLock(EncoderId::Me, LockState::Locked);
    // The encoder locks are bits 0-2 of one byte. Me alone gives 0x04, all three give 0x07, and
    // the role lock adds 0x08 to make 0x0F.
    logic.SetGlobalEncodersLock(LockState::Locked);
    logic.SetGlobalEncodersLock(LockState::Locked);
    logic.SetRoleLock(LockState::Locked);
    logic.SetRole(1);
    logic.SetTeamId(3);
    logic.SetPlayerId(5);
    logic.SendButtonMode(TalkButtonId::Team, 2);
    logic.SendVolume(EncoderId::Team, 80);
    // A negative pan travels as a two's complement byte, so -3 becomes 0xFD.
    logic.SendPan(EncoderId::Game, -3);
    // A press is an event and not a stored value, so the second identical call must be sent as
    // well.
    logic.SendButton(TalkButtonId::Me, true);
    logic.SendButton(TalkButtonId::Me, true);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{23, 0x04, 0, 0},
                                                  {23, 0x07, 0, 0},
                                                  {23, 0x0F, 0, 0},
                                                  {20, 1, 0, 0},
                                                  {22, 3, 0, 0},
                                                  {21, 5, 0, 0},
                                                  {19, 1, 2, 0},
                                                  {13, 1, 80, 0},
                                                  {14, 0, 0xFD, 0},
                                                  {18, 0, 1, 0},
                                                  {18, 0, 1, 0}}));
    EXPECT_EQ(Codes(codes.Take()), (std::vector<std::uint8_t>{c.uiLock, c.uiLock, c.uiLock, c.role, c.unitId,
                                                              c.unitId, c.buttonMode, c.volume, c.pan}));
    EXPECT_EQ(logic.TeamId(), 3);
    EXPECT_EQ(logic.PlayerId(), 5);
    EXPECT_EQ(logic.GlobalEncodersLock(), LockState::Locked);
}

// The code numbers are written out here instead of being read from the layout, so that a wrong
// entry in a model's table cannot confirm itself.
TEST(HalvekLogicModelsTest, TheModelsDifferInUiLockAndSoloFlags)
{
    // The unit-id lock and the role lock change at once: once on the Halvek, twice on the
    // HalvekMx.
    Station<HalvekModel> halvek;
    Log<std::uint8_t> halvekCodes(halvek.State().LogicState().OnReport());
    // 0x18 is the role lock 0x08 together with the unit-id lock 0x10.
    halvek.Report(6, 1, Logic(0, 0, 0, 0x18));
    EXPECT_EQ(Codes(halvekCodes.Take()), (std::vector<std::uint8_t>{6}));

    Station<HalvekMxModel> mx;
    Log<std::uint8_t> mxCodes(mx.State().LogicState().OnReport());
    mx.Report(6, 1, Logic(0, 0, 0, 0x18));
    EXPECT_EQ(Codes(mxCodes.Take()), (std::vector<std::uint8_t>{5, 5}));

    // The Halvek's solo flags: taken from the report, sent with the button's mode.
    halvek.Report(6, 2, Logic(0x08, 0, 0x30, 0x18));
    // The lock byte is still 0x18, so no lock code comes again; the two codes stem from the solo
    // bit and the Team button's mode.
    EXPECT_EQ(Codes(halvekCodes.Take()), (std::vector<std::uint8_t>{5, 4}));
    EXPECT_TRUE(halvek.State().LogicState().GetIsSolo(TalkButtonId::Team));
    halvek.State().LogicState().SendIsSolo(TalkButtonId::Me, true);
    halvek.State().LogicState().SendButtonMode(TalkButtonId::Me, 1);
    // Mode and solo share command 19, so each call also sends the other's current value: solo
    // first goes out with mode 0, then mode 1 goes out with solo still 1.
    EXPECT_EQ(halvek.Sent(), (std::vector<Bytes>{{19, 0, 0, 1}, {19, 0, 1, 1}}));

    // The HalvekMx has none: bit 3 is not taken, solo is never sent.
    mx.Report(6, 2, Logic(0x08, 0, 0x30, 0x18));
    EXPECT_FALSE(mx.State().LogicState().GetIsSolo(TalkButtonId::Team));
    mx.State().LogicState().SendIsSolo(TalkButtonId::Me, true);
    mx.State().LogicState().SendButtonMode(TalkButtonId::Me, 1);
    // A single command, with 0 in the solo byte: the SendIsSolo call before it neither sent
    // anything nor left a value for the mode command to pick up.
    EXPECT_EQ(mx.Sent(), (std::vector<Bytes>{{19, 0, 1, 0}}));
}

} // namespace
