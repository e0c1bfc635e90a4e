// The Solvane's status block in both layouts, framed by hand: meters, the voices' front-input
// fields in their order, the on-air lamp, pots and button lamps, and the presets that bring the
// voices' values.
#include "SolvaneTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace SolvaneTests;

// Counts the change events of every pot and button.
struct ControllerEvents
{
    // Index 0 is watched along with pots and buttons 1 to 27, so a stray event on it would show up
    // too. The callbacks hold this and i, so the object has to stay where it was built while they
    // can fire.
    explicit ControllerEvents(Devices::Solvane::Models::Impl::DeviceState& state)
    {
        for (std::size_t i = 0; i <= 27; ++i)
        {
            subscriptions.push_back(state.PotsState().PotAt(i).Changed().Subscribe(
                [this, i](Devices::SolvaneCommon::Models::GainControllerEvent e)
                { pots.emplace_back(i, static_cast<int>(e)); }));
            subscriptions.push_back(state.ButtonsState().ButtonAt(i).Changed().Subscribe(
                [this, i](Devices::SolvaneCommon::Models::MuteControllerEvent e)
                { buttons.emplace_back(i, static_cast<int>(e)); }));
        }
    }
    // Index and event number in the order raised; for a pot, {1, 1} is a pan change of pot 1.
    std::vector<std::pair<std::size_t, int>> pots;
    std::vector<std::pair<std::size_t, int>> buttons;
    // Declared last and so destroyed first, before the vectors its callbacks write to.
    std::vector<Vt::Lib::Subscription> subscriptions;
};

// In the lamp word, bit 31 is the on-air lamp and bit n lights button n + 1: 0x80000001 sets the
// lamp and button 1.
TEST(SolvaneStatusTest, V4LampWordLightsTheOnAirLampAndButtonA1)
{
    Recorder d(4);
    ControllerEvents changes(d.State());
    d.Status(StatusPayload(StatusBlock(true).Leds(0x80000001u)));
    // Take must come before the button checks, because it runs the UI queue that the lamp changes
    // wait on.
    EXPECT_EQ(d.Take(), (std::vector<StatusArgs>{Ev(Op::OnAirLed, 0, 1)}));
    EXPECT_TRUE(d.State().ButtonsState().ButtonAt(1).IsLedLit());
    EXPECT_EQ(d.State().ButtonsState().ButtonAt(1).Name(), "A1");
    EXPECT_EQ(changes.buttons, (std::vector<std::pair<std::size_t, int>>{{1, 0}}));

    // Bit 26 alone toggles button 27 ("C9"); bit 31 alone is no button's.
    d.Status(StatusPayload(StatusBlock(true).Leds(0x84000001u)));
    d.Take();
    EXPECT_TRUE(d.State().ButtonsState().ButtonAt(27).IsLedLit());
    // Going from 0x84000001 to 0x04000001 clears bit 31 alone, so the lamp goes off and the button
    // list must not grow.
    d.Status(StatusPayload(StatusBlock(true).Leds(0x04000001u)));
    EXPECT_EQ(d.Take(), (std::vector<StatusArgs>{Ev(Op::OnAirLed, 0, 0)}));
    EXPECT_EQ(changes.buttons, (std::vector<std::pair<std::size_t, int>>{{1, 0}, {27, 0}}));
}

// A record is gain, mode with locks, compressor. In {0x50, 0x02, 0x05} the gain is 80, the low two
// bits of 0x02 give mode 2, and 0x05 splits into bit 0 (off when switched out) and 5 >> 1 = type
// 2. The gain is announced last although its byte comes first.
TEST(SolvaneStatusTest, CurrentLayoutReportsAVoicesChangedFieldsInOrder)
{
    Recorder d(5);
    d.Status(StatusPayload(StatusBlock(false).Input(1, {0x50, 0x02, 0x05})));
    EXPECT_EQ(d.Take(),
              (std::vector<StatusArgs>{Ev(Op::AnalogueInputMode, 1, 2), Ev(Op::CompressorType, 1, 2),
                                       Ev(Op::CompressorDisabledOnSwitchedOut, 1, 1),
                                       Ev(Op::AnalogueGainIndex, 1, 80)}));
    // A compressor type of 5 reads as the highest the model takes; locks in their order.
    d.Status(StatusPayload(StatusBlock(false).Input(1, {0x50, 0x1E, 0x0B})));
    // 0x1E keeps mode 2 and sets the three bits above it, the locks. 0x0B >> 1 is 5, which is cut
    // to 2; the type is announced again although 2 was already reported, since the value in the
    // record did change.
    EXPECT_EQ(d.Take(), (std::vector<StatusArgs>{Ev(Op::CompressorType, 1, 2), Ev(Op::PanLock, 1, 1),
                                                 Ev(Op::InputGainLock, 1, 1), Ev(Op::InputModeLock, 1, 1)}));
    EXPECT_TRUE(d.Take().empty());
    d.Status(StatusPayload(StatusBlock(false).Input(1, {0x50, 0x1E, 0x0B})));
    EXPECT_TRUE(d.Take().empty()) << "an unchanged status announces nothing";
}

// Voice 2's record is bytes 80 and 81. 0x1F gives mode 3 in its low two bits and sets the three
// compressor flags in the bits above.
TEST(SolvaneStatusTest, V4RecordHasTheCompressorFlagsInsteadOfAType)
{
    Recorder d(4);
    // Mode 3, compressor on in line mode, slow, off when switched out; gain 7.
    d.Status(StatusPayload(StatusBlock(true).Input(2, {7, 0x1F})));
    EXPECT_EQ(d.Take(), (std::vector<StatusArgs>{
                            Ev(Op::AnalogueInputMode, 2, 3), Ev(Op::CompressorEnabledInLineMode, 2, 1),
                            Ev(Op::CompressorSlow, 2, 1), Ev(Op::CompressorDisabledOnSwitchedOut, 2, 1),
                            Ev(Op::AnalogueGainIndex, 2, 7)}));
}

// An all-zero status matches the state a new receiver starts from, so the first one is silent.
// After InvalidateCache the same bytes announce 7 fields for each of 3 voices and then the lamp,
// 22 events in all.
TEST(SolvaneStatusTest, ForcedParseReportsEveryFieldOfEveryVoiceAndTheOnAirLamp)
{
    Recorder d(4);
    d.Status(StatusPayload(StatusBlock(true)));
    EXPECT_TRUE(d.Take().empty());
    d.State().StatusReceiver().InvalidateCache();
    d.Status(StatusPayload(StatusBlock(true)));
    std::vector<StatusArgs> expected;
    for (std::uint32_t v = 0; v < 3; ++v)
    {
        // The mode of 0 is not announced.
        for (const Op op :
             {Op::CompressorEnabledInLineMode, Op::CompressorSlow, Op::CompressorDisabledOnSwitchedOut,
              Op::PanLock, Op::InputGainLock, Op::InputModeLock, Op::AnalogueGainIndex})
            expected.push_back(Ev(op, v, 0));
    }
    expected.push_back(Ev(Op::OnAirLed, 0, 0));
    EXPECT_EQ(d.Take(), expected);
}

// A meter byte b reads as 255 - b, and the higher reading of the two statuses is kept: meter 44
// goes from 155 to 235 and holds 235, meter 75 goes from 55 to 0 and holds 55. The UI queue is not
// run, so meters do not depend on it.
TEST(SolvaneStatusTest, MeterPeaksAreHeldUntilCapturedAndThenCleared)
{
    Recorder d(5);
    d.Status(StatusPayload(StatusBlock(false).Meter(0, 0).Meter(44, 100).Meter(75, 200)));
    d.Status(StatusPayload(StatusBlock(false).Meter(0, 120).Meter(44, 20).Meter(75, 255)));
    const auto first = d.State().CaptureMeters();
    ASSERT_EQ(first.size(), 76u);
    EXPECT_EQ(first[0], 255);
    EXPECT_EQ(first[44], 235);
    EXPECT_EQ(first[75], 55);
    EXPECT_EQ(first[1], 0);
    // Both captures look at the same storage, so the values of the first have to be checked before
    // this call overwrites them.
    const auto second = d.State().CaptureMeters();
    EXPECT_EQ(second.data(), first.data()) << "the same array every time";
    EXPECT_EQ(second[0], 0);
}

TEST(SolvaneStatusTest, PotsFollowTheStatusInRangeWithEventsOnlyForRealChanges)
{
    Recorder d(5);
    // Without this the zero generations in the status would count as reports still to be fetched,
    // which could disturb the count of queued work below.
    d.ConfirmReports();
    ControllerEvents changes(d.State());
    // Cluster c of the status is pot c + 1, as pot 0 stands for none.
    auto& a1 = d.State().PotsState().PotAt(1);
    d.Status(StatusPayload(StatusBlock(false).Pot(0, 29, 0)));
    d.Take();
    EXPECT_EQ(a1.Volume(), 29);
    changes.pots.clear();
    d.Status(StatusPayload(StatusBlock(false).Pot(0, 29, -7)));
    EXPECT_EQ(d.dispatcher->PendingCount(), 1u);
    d.Take();
    EXPECT_EQ(a1.Pan(), -7);
    EXPECT_EQ(changes.pots, (std::vector<std::pair<std::size_t, int>>{{1, 1}})) << "a pan event only";

    // A forced status with unchanged pots stores every pot in one hand-over and raises nothing.
    changes.pots.clear();
    d.State().StatusReceiver().InvalidateCache();
    d.Status(StatusPayload(StatusBlock(false).Pot(0, 29, -7)));
    EXPECT_EQ(d.dispatcher->PendingCount(), 1u);
    d.Take();
    EXPECT_TRUE(changes.pots.empty());

    // Values beyond the pot's range are brought into it.
    d.Status(StatusPayload(StatusBlock(false).Pot(26, 200, 100).Pot(25, 3, -128)));
    d.Take();
    // The clusters 26 and 25 land on pots 27 and 26: volume 200 is cut to 29, pan 100 to 7 and pan
    // -128 to -7.
    auto& pots = d.State().PotsState();
    EXPECT_EQ(pots.PotAt(27).Volume(), 29);
    EXPECT_EQ(pots.PotAt(27).Pan(), 7);
    EXPECT_EQ(pots.PotAt(26).Pan(), -7);
    EXPECT_EQ(pots.PotAt(27).Name(), "C9");
}

// Three pots are set but two datagrams leave, because pot 0 neither sends nor keeps its value. Pot
// 5 goes out as cluster 4, with 8 for volume and 9 for pan in the first byte; pan -3 is the single
// byte 0xFD, with the byte after it left at 0.
TEST(SolvaneStatusTest, APotTurnedOnThePageIsSentAndKeptAndNoneSendsNothing)
{
    Recorder d(5);
    d.ConfirmReports();
    auto& pots = d.State().PotsState();
    pots.Pots()[5]->SetVolume(12);
    pots.Pots()[5]->SetPan(-3);
    pots.Pots()[0]->SetVolume(4);
    ASSERT_EQ(d.hub->sent.size(), 2u);
    EXPECT_EQ(TestSupport::Payload(d.hub->sent[0].bytes), (Bytes{8, 4, 12, 0}));
    EXPECT_EQ(TestSupport::Payload(d.hub->sent[1].bytes), (Bytes{9, 4, 0xFD, 0}));
    EXPECT_EQ(pots.Pots()[5]->Volume(), 12);
    EXPECT_EQ(pots.Pots()[0]->Volume(), 0);

    // A status that still shows the old value brings it back; one that confirms it changes nothing.
    d.Status(StatusPayload(StatusBlock(false).Pot(4, 12, -3)));
    // Pot 5 started at (0, 0), so this status would queue a change had the values set on the page
    // not been recorded for the comparison.
    EXPECT_EQ(d.dispatcher->PendingCount(), 0u);

    // Button 3 is sent as index 2 with 1 for pressed.
    d.State().ButtonsState().Buttons()[3]->SetIsPressed(true);
    ASSERT_EQ(d.hub->sent.size(), 3u);
    EXPECT_EQ(TestSupport::Payload(d.hub->sent[2].bytes), (Bytes{10, 2, 1, 0}));
    EXPECT_FALSE(d.State().ButtonsState().Buttons()[3]->IsLedLit()) << "the lamp follows the status";
}

TEST(SolvaneStatusTest, PresetsBringTheVoicesValuesAtOnce)
{
    for (const bool v4 : {true, false})
    {
        Recorder d(v4 ? 4 : 5);
        auto& receiver = d.State().StatusReceiver();
        // Voice A: flags 0 (line) with gains {10, 20, 30}; voice B line with 90 (cut to 80) and
        // its mode lock; voice C phantom with the gain lock.
        receiver.DeserialiseFrontInputsPreset(Bytes{10, 20, 30, 0x00, 90, 0, 0, 0x21, 1, 2, 3, 0x43});
        // The events are read without Take: a preset raises them during the call, not through the
        // UI queue.
        const auto events = std::exchange(d.events, {});
        // V4 has two compressor flags where the current layout has one type, hence 8 fields a
        // voice against 7.
        ASSERT_EQ(events.size(), 3u * (v4 ? 8u : 7u)) << v4;
        EXPECT_EQ(events.front(), Ev(Op::AnalogueInputMode, 0, 1));
        // The low bits of a voice's flags choose which of its three gains applies: voice C's 0x43
        // gives 3 and so the third gain, 3, while voice A's 0 counts as mode 1 and takes the
        // first, 10.
        const auto gainOf = [&](std::uint32_t voice)
        {
            for (const auto& e : events)
            {
                if (e.voiceNumber == voice && e.opcode == Op::AnalogueGainIndex)
                    return e.value;
            }
            // Out of reach for the gains expected here, so a missing event fails the comparison.
            return 999u;
        };
        EXPECT_EQ(gainOf(0), 10u);
        EXPECT_EQ(gainOf(1), 80u);
        EXPECT_EQ(gainOf(2), 3u);
        EXPECT_NE(std::find(events.begin(), events.end(), Ev(Op::InputModeLock, 1, 1)), events.end());
        EXPECT_NE(std::find(events.begin(), events.end(), Ev(Op::InputGainLock, 2, 1)), events.end());
        receiver.DeserialiseFrontInputsPreset(Bytes(8, 0));
        EXPECT_TRUE(d.events.empty()) << "a block of another size is ignored";

        // The pan lock of each voice is bit 3 of its first control cluster's setting.
        Bytes settings(56, 0);
        // Settings take two bytes a cluster and a voice has nine clusters, so voice 1 starts at
        // cluster 9, byte 18.
        settings[2 * 9] = 0x08;
        receiver.DeserialisePotSettingsPreset(settings);
        EXPECT_EQ(
            std::exchange(d.events, {}),
            (std::vector<StatusArgs>{Ev(Op::PanLock, 0, 0), Ev(Op::PanLock, 1, 1), Ev(Op::PanLock, 2, 0)}));
        // The status that follows shows the device's own values again.
        d.Status(StatusPayload(StatusBlock(v4)));
        // A zero status is silent on a fresh receiver; it speaks here because the preset's values
        // had replaced the ones it is compared with.
        EXPECT_FALSE(d.Take().empty());
    }
}

// Report 3 alone is at generation 9 while the rest match the confirmed 0. Protocol 5 asks for it;
// protocol 3 takes the generation as received without asking.
TEST(SolvaneStatusTest, ALegacyDeviceIsNeverAskedForItsOutputNames)
{
    for (const std::uint32_t protocol : {3u, 5u})
    {
        Recorder d(protocol);
        auto& receiver = d.State().StatusReceiver();
        d.ConfirmReports();
        d.Status(StatusPayload(StatusBlock(protocol <= 4), {0, 0, 0, 9}));
        d.Take();
        if (protocol == 3)
        {
            EXPECT_TRUE(d.missing.empty());
            EXPECT_EQ(receiver.GetReportGeneration(3), 9);
        }
        else
            EXPECT_EQ(d.missing, (std::vector<std::int32_t>{3}));
    }
}

} // namespace
