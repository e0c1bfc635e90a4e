// The Ui and microphone states of the three models: local-first sends, reports compared group
// by group in each model's order, generations, and the codes ForceUpdate raises.
#include "CompactTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;
using Codes = std::vector<std::int32_t>;

TEST(CompactStateTest, ALocalChangeIsSentAndRaisedOnceAndAHeldValueNotAtAll)
{
    // One send and what it must cause: exactly one command with this payload and one event with
    // this code.
    struct Case
    {
        const Model& model;
        const char* what;
        std::function<void(Devices::CompactUnits::Models::IUiState&)> send;
        Bytes payload;
        std::int32_t code;
    };
    // Numbers belong to a model, not to a meaning: command 12 is PGM mute enable on Vennic, a
    // button link on Ostrel and a volume on Brennic. Volume and pan carry the value before the
    // index, modes and links the index first. Pans go out as two's complement, so -2 is 0xFE and
    // -7 is 0xF9.
    const std::vector<Case> cases{
        {cVennic, "volume", [](auto& s) { s.SendVolume(4, 100); }, {8, 100, 4, 0}, 3},
        {cVennic, "pan", [](auto& s) { s.SendPan(2, -2); }, {9, 0xFE, 2, 0}, 4},
        {cVennic, "PGM mute enable", [](auto& s) { s.SendPgmMuteEnable(3, true); }, {12, 3, 1, 0}, 2},
        {cVennic,
         "button mode, sent unmasked",
         [](auto& s) { s.SendButtonMode(1, 0x15); },
         {11, 1, 0x15, 0},
         1},
        {cVennic, "pot mode", [](auto& s) { s.SendPotMode(7, 1); }, {13, 7, 1, 0}, 0},
        {cOstrel, "button link", [](auto& s) { s.SendButtonLink(1, true); }, {12, 1, 1, 0}, 2},
        {cOstrel, "sidetone volume", [](auto& s) { s.SendVolume(2, 90); }, {8, 90, 2, 0}, 3},
        {cOstrel, "sidetone pan", [](auto& s) { s.SendPan(3, -7); }, {9, 0xF9, 3, 0}, 4},
        {cBrennic, "volume", [](auto& s) { s.SendVolume(5, 60); }, {12, 60, 5, 0}, 2},
        {cBrennic, "pan", [](auto& s) { s.SendPan(6, 4); }, {13, 4, 6, 0}, 3},
        {cBrennic, "dim amount", [](auto& s) { s.SendDimAmount(12); }, {11, 12, 0, 0}, 4},
    };
    for (const auto& c : cases)
    {
        Unit unit(c.model);
        auto& state = unit.device->DeviceState().UiState();
        c.send(state);
        EXPECT_EQ(unit.Sent(), (std::vector<Bytes>{c.payload})) << c.model.name << ": " << c.what;
        EXPECT_EQ(unit.ui, (Codes{c.code})) << c.model.name << ": " << c.what;
        unit.Clear();
        // The first send already put the value into the local copy, without waiting for a report,
        // so the same call now finds nothing to change.
        c.send(state);
        EXPECT_TRUE(unit.Sent().empty()) << c.model.name << ": " << c.what << " again";
        EXPECT_TRUE(unit.ui.empty()) << c.model.name << ": " << c.what << " again";
    }
}

TEST(CompactStateTest, FieldsReadBackAsSet)
{
    Unit unit(cVennic);
    auto& state = unit.device->DeviceState().UiState();
    state.SendButtonMode(2, 5);
    state.SendPotMode(3, 1);
    state.SendPan(7, -7);
    state.SendPgmMuteEnable(1, true);
    EXPECT_EQ(state.GetButtonMode(2), 5u);
    // Button modes share a word, so the neighbour is checked to show that setting button 2 left it
    // alone.
    EXPECT_EQ(state.GetButtonMode(1), 0u);
    EXPECT_EQ(state.GetPotMode(3), 1u);
    EXPECT_EQ(state.GetPan(7), -7);
    EXPECT_EQ(state.GetPgmMuteEnable(1), 1u);
    EXPECT_EQ(state.GetButtonLink(1), 0u) << "Vennic has no links";
    // A button press has the value before the index: {10, 1, 0, 0} is pressed, button 0.
    state.SendButton(0, true);
    EXPECT_EQ(unit.Sent().back(), (Bytes{10, 1, 0, 0}));
    unit.Clear();
    // Vennic has pots 0 to 7 and buttons 0 to 3, so 8 and 4 are the first indices out of range.
    state.SendVolume(8, 1);
    state.SendButtonMode(4, 1);
    EXPECT_TRUE(unit.Sent().empty()) << "indices past the model's are not sent";
}

TEST(CompactStateTest, AReportRaisesTheCodesOfTheGroupsThatChangedInTheModelsOrder)
{
    struct Case
    {
        const Model& model;
        const char* what;
        Bytes report;
        Codes codes;
    };
    // Codes follow the order in which a model compares its groups, not their numeric order. On
    // Vennic and Brennic volumes and pans form one group, so a single pan byte raises both codes;
    // on Ostrel this is not tested apart. Byte 20 raises code 2 on Vennic and code 4, the dim
    // amount, on Brennic.
    const std::vector<Case> cases{
        {cVennic, "one pan byte", UiReport24().Pan(3, 2).bytes, {3, 4}},
        {cVennic,
         "everything",
         UiReport24().ButtonModes(0x0321).PotModes(1).Volume(0, 9).Byte20(1).bytes,
         {3, 4, 1, 2, 0}},
        {cBrennic,
         "everything",
         UiReport24().ButtonModes(5).PotModes(4).Pan(7, -1).Byte20(9).bytes,
         {2, 3, 1, 0, 4}},
        {cBrennic, "dim amount", UiReport24().Byte20(3).bytes, {4}},
        {cOstrel,
         "everything",
         UiReport8().ButtonModes(0x21).Links(2).PotModes(4).Volume(1, 5).SidetonePan(-3).bytes,
         {1, 2, 0, 3, 4}},
        {cOstrel,
         "the reserved byte only",
         []
         {
             // Byte 6 belongs to no compared group, so a change in it raises nothing, yet the
             // report's generation is still taken.
             auto r = UiReport8();
             r.bytes[6] = 7;
             return r.bytes;
         }(),
         {}},
    };
    for (const auto& c : cases)
    {
        Unit unit(c.model);
        // Type 4 is the Ui report. Each case starts from a new unit, so the codes show the
        // difference from the initial values.
        unit.Report(4, 1, c.report);
        EXPECT_EQ(unit.ui, c.codes) << c.model.name << ": " << c.what;
        EXPECT_EQ(unit.Generation(4), 1) << c.model.name << ": " << c.what;
        EXPECT_TRUE(unit.Sent().empty()) << "a report sends nothing";
    }
}

TEST(CompactStateTest, AReportsValuesReachTheLocalCopy)
{
    Unit ostrel(cOstrel);
    // Button modes are four bits each: 0x52 is 2 for button 0 and 5 for button 1. Links are one
    // bit each, so 2 is button 1. Pot modes are two bits each: 0x13 is 01 00 11, giving 3 for pot
    // 0, 0 for pot 1 and 1 for pot 2.
    ostrel.Report(4, 1,
                  UiReport8().ButtonModes(0x52).Links(2).PotModes(0x13).Volume(2, 99).SidetonePan(-3).bytes);
    auto& state = ostrel.device->DeviceState().UiState();
    EXPECT_EQ(state.GetButtonMode(0), 2u);
    EXPECT_EQ(state.GetButtonMode(1), 5u);
    EXPECT_EQ(state.GetButtonLink(1), 1u);
    EXPECT_EQ(state.GetButtonLink(0), 0u);
    EXPECT_EQ(state.GetPotMode(0), 3u) << "a pot mode of 3 is taken as it comes";
    EXPECT_EQ(state.GetPotMode(2), 1u);
    EXPECT_EQ(state.GetVolume(2), 99);
    EXPECT_EQ(state.GetPan(3), -3);

    Unit brennic(cBrennic);
    brennic.Report(4, 1, UiReport24().Volume(6, 127).Pan(6, 7).Byte20(40).bytes);
    EXPECT_EQ(brennic.device->DeviceState().UiState().GetVolume(6), 127);
    EXPECT_EQ(brennic.device->DeviceState().UiState().GetPan(6), 7);
    EXPECT_EQ(brennic.device->DeviceState().UiState().DimAmount(), 40);
}

TEST(CompactStateTest, AShortReportIsRefusedAndAKnownGenerationIgnored)
{
    Unit unit(cVennic);
    const Bytes report = UiReport24().Volume(1, 50).bytes;
    // 20 of the 24 bytes. The generation must stay untaken, or the full report with the same
    // number 3 that follows would be ignored.
    unit.Report(4, 3, Bytes(report.begin(), report.begin() + 20));
    EXPECT_TRUE(unit.ui.empty());
    EXPECT_EQ(unit.Generation(4), -1) << "asked for again";
    unit.Report(4, 3, report);
    EXPECT_EQ(unit.ui, (Codes{3, 4}));
    EXPECT_EQ(unit.Generation(4), 3);
    unit.Clear();
    // The content differs but the number doesn't, so the bytes are not looked at and volume 1
    // stays at 50.
    unit.Report(4, 3, UiReport24().Volume(1, 60).bytes);
    EXPECT_TRUE(unit.ui.empty()) << "the generation was taken already";
    EXPECT_EQ(unit.device->DeviceState().UiState().GetVolume(1), 50);

    Unit ostrel(cOstrel);
    ostrel.Report(4, 1, Bytes(7, 0));
    EXPECT_EQ(ostrel.Generation(4), -1);
    // All zeros are the right length, and that alone decides whether the generation is taken.
    ostrel.Report(4, 1, UiReport8().bytes);
    EXPECT_EQ(ostrel.Generation(4), 1);
    ostrel.Report(5, 2, Bytes{1, 2, 0});
    EXPECT_EQ(ostrel.Generation(5), -1);
}

TEST(CompactStateTest, BrennicsAlertsAreTakenUnreadAndOtherModelsHaveNone)
{
    Unit brennic(cBrennic);
    // Type 6 has a place in the generation table only on Brennic. Taking the generation is all
    // that happens: neither state raises an event.
    brennic.Report(6, 9, Bytes(16, 0xAB));
    EXPECT_EQ(brennic.Generation(6), 9);
    EXPECT_TRUE(brennic.ui.empty());
    EXPECT_TRUE(brennic.mic.empty());
    Unit vennic(cVennic);
    vennic.Report(6, 9, Bytes(16, 0xAB));
    EXPECT_EQ(vennic.Generation(6), -1);
}

TEST(CompactStateTest, MicReportsClampTheGainAndRaiseTheChangedFlagsInOrder)
{
    Unit unit(cBrennic);
    auto& mic = unit.device->DeviceState().MicInputState();
    // The limit is applied before the value is stored, which matters for the next report.
    unit.Report(5, 1, MicReport(80, 0x01));
    EXPECT_EQ(mic.Gain(), 63) << "gain above 63 taken as 63";
    EXPECT_TRUE(mic.Compressor());
    EXPECT_EQ(unit.mic, (Codes{0, 2}));
    unit.Clear();
    // The gain of 63 equals the stored, limited 80, so code 0 isn't raised. 0x0A sets bits 1 and
    // 3: Phantom and PhantomLock come on and Compressor, bit 0, goes off. Compressor is compared
    // before Phantom, hence 2 ahead of 1.
    unit.Report(5, 2, MicReport(63, 0x0A));
    EXPECT_EQ(unit.mic, (Codes{2, 1, 4})) << "Compressor, Phantom, PhantomLock; not GainLock";
    EXPECT_TRUE(mic.Phantom());
    EXPECT_TRUE(mic.PhantomLock());
    EXPECT_FALSE(mic.GainLock());
    EXPECT_FALSE(mic.Compressor());
}

TEST(CompactStateTest, MicSendsAreLocalFirst)
{
    Unit unit(cOstrel);
    auto& mic = unit.device->DeviceState().MicInputState();
    mic.SendPhantom(false);
    mic.SendGain(0);
    EXPECT_TRUE(unit.Sent().empty()) << "the values held already";
    EXPECT_TRUE(unit.mic.empty());
    mic.SendGain(20);
    mic.SendPhantom(true);
    mic.SendCompressor(true);
    mic.SendGainLock(true);
    mic.SendPhantomLock(true);
    // Unlike the Ui commands, these have no index: command number, value and two zeros. The locks
    // are numbered 14 and 15, apart from the other three.
    EXPECT_EQ(unit.Sent(),
              (std::vector<Bytes>{{5, 20, 0, 0}, {6, 1, 0, 0}, {7, 1, 0, 0}, {14, 1, 0, 0}, {15, 1, 0, 0}}));
    EXPECT_EQ(unit.mic, (Codes{0, 1, 2, 3, 4}));
    EXPECT_TRUE(mic.GainLock());
}

TEST(CompactStateTest, ForceUpdateRaisesEachModelsList)
{
    // Vennic's list leaves out 3 and 4, volumes and pans, so a forced update there doesn't
    // announce them. The other two models raise all five codes, in the order of their reports.
    const std::vector<std::pair<const Model*, Codes>> cases{
        {&cVennic, {1, 2, 0}}, {&cOstrel, {1, 2, 0, 3, 4}}, {&cBrennic, {2, 3, 1, 0, 4}}};
    for (const auto& [model, codes] : cases)
    {
        Unit unit(*model);
        unit.device->DeviceState().UiState().ForceUpdate();
        EXPECT_EQ(unit.ui, codes) << model->name;
        unit.device->DeviceState().MicInputState().ForceUpdate();
        EXPECT_EQ(unit.mic, (Codes{0, 1, 2, 3, 4})) << model->name;
    }
}

TEST(CompactStateTest, TheDeviceReportOverridesAnUnconfirmedLocalChange)
{
    Unit unit(cVennic);
    auto& state = unit.device->DeviceState().UiState();
    state.SendVolume(0, 80);
    unit.Clear();
    // The report is compared with the local copy, now 80, so 20 counts as a change and is raised.
    // Nothing marks the 80 as pending, and the device's value wins.
    unit.Report(4, 1, UiReport24().Volume(0, 20).bytes);
    EXPECT_EQ(state.GetVolume(0), 20);
    EXPECT_EQ(unit.ui, (Codes{3, 4}));
}

} // namespace
