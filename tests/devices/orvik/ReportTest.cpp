// The Orvik's report dispatch and its front-panel states on report bodies made by hand: pot
// settings, button modes and links, assignments, pot volumes and button lamps.
#include "OrvikTestSupport.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

namespace
{

using namespace OrvikTests;
using Devices::Orvik::Models::ButtonLinksReportArgs;
using Devices::Orvik::Models::ButtonModeReportArgs;
using Devices::Orvik::Models::PotSettingsReportArgs;
using Vt::Device::Types::ButtonLinkEx;
using Vt::Device::Types::StripType;

// Builds a pot volumes body of 24 controls, two bytes each: volume, then pan. The control counts
// from 0, so control 23 writes bytes 46 and 47; a value above 23 would write past the vector. The
// other controls are given volume 0 and pan 0.
Bytes Volumes(std::size_t control, std::uint8_t volume, std::uint8_t pan)
{
    Bytes b(48, 0);
    b[2 * control] = volume;
    b[2 * control + 1] = pan;
    return b;
}

TEST(OrvikReportTest, ABlockIsTakenOnceItsSizeFitsAndItsGenerationIsNew)
{
    Recorder d;
    auto& rx = d.State().StatusReceiver();
    auto& pot = d.State().PotsState().PotAt(1);

    // The body is refused before generation 7 is recorded, and -1 stands for no generation taken.
    // Had the refusal recorded 7, the good body below would be dropped as already seen.
    d.Report(58, 7, Bytes(44, 9));
    EXPECT_EQ(rx.GetReportGeneration(58), -1) << "44 bytes are refused";
    d.Report(58, 7, Volumes(0, 100, 3));
    EXPECT_EQ(rx.GetReportGeneration(58), 7) << "the same generation parses at 48 bytes";
    d.RunUi();
    EXPECT_EQ(pot.Volume(), 100);
    EXPECT_EQ(pot.Pan(), 3);

    // This body differs from the one taken, so a volume still at 100 shows that the repeated
    // generation was dropped, not that equal data was parsed again.
    d.Report(58, 7, Volumes(0, 50, 0));
    d.RunUi();
    EXPECT_EQ(pot.Volume(), 100) << "a block of a generation already taken is not parsed";

    // A size rule per report; each refusal leaves the generation unrecorded.
    const std::vector<std::pair<std::uint8_t, std::size_t>> refused{
        {5, 23}, {30, 13}, {31, 287}, {56, 71},  {57, 16},  {59, 8},   {60, 12},
        {61, 4}, {62, 95}, {86, 16},  {110, 47}, {111, 52}, {112, 12}, {6, 1}};
    // Each type occurs once in the list and has had no report on this recorder, so -1 can be
    // expected for it. The last row, one byte for type 6, is too short even for the two-byte
    // count.
    for (const auto& [type, size] : refused)
    {
        d.Report(type, 3, Bytes(size, 0));
        EXPECT_EQ(rx.GetReportGeneration(type), -1) << int(type);
    }
    // Generation 3 was refused for these types above and is still accepted here. The sizes are not
    // all plain minimums: type 5 refuses 23 bytes and takes 28, while type 57 refuses 16 and takes
    // 12.
    for (const auto& [type, size] :
         std::vector<std::pair<std::uint8_t, std::size_t>>{{5, 28}, {56, 80}, {57, 12}, {61, 8}})
    {
        d.Report(type, 3, Bytes(size, 0));
        EXPECT_EQ(rx.GetReportGeneration(type), 3) << int(type);
    }
}

TEST(OrvikReportTest, EachRangeOfTypesReachesItsControlOrTheFramework)
{
    Recorder d;
    auto& pots = d.State().PotAssignmentsState();
    auto& buttons = d.State().ButtonAssignmentsState();
    // Pot assignments start at type 6, so 29 is control 29 - 6 = 23; button assignments start at
    // type 32. The tables hold the control plus 1, leaving 0 for a location nobody holds. Each
    // table ignores the other's reports, hence the 0 for location 2305 among the pots.
    d.Report(29, 1, Assignments({2304}));
    d.Report(32, 1, Assignments({2305}));
    d.RunUi();
    EXPECT_EQ(pots.Table()[2304], 24) << "type 29: control 23, C8";
    EXPECT_EQ(buttons.Table()[2305], 1) << "type 32: control 0";
    EXPECT_EQ(pots.Table()[2305], 0);

    // Type 113 and up belong to the framework, which takes none it does not know.
    d.Report(113, 1, Bytes(8, 0));
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(113), -1);
}

TEST(OrvikReportTest, PotSettingsRaiseOneEventPerChangedBit)
{
    Recorder d;
    std::vector<PotSettingsReportArgs> events;
    const auto sub = d.State().PotSettingsState().OnReport().Subscribe([&](const PotSettingsReportArgs& a)
                                                                       { events.push_back(a); });
    using Op = PotSettingsReportArgs::Opcode;
    // One byte per control, whose low four bits are the announced settings. Byte 9 yields the two
    // 1s in the expected events, as 9 = 1 * 8 + 1.
    Bytes settings(24, 0);
    settings[9] = 0x10; // a higher bit: kept, not announced
    d.Report(5, 1, settings);
    d.RunUi();
    EXPECT_TRUE(events.empty());
    settings[9] |= 0x02;
    d.Report(5, 2, settings);
    d.RunUi();
    EXPECT_EQ(events, (std::vector<PotSettingsReportArgs>{{Op::Resolution, 1, 1, 2}}));
    events.clear();
    // The byte goes from 0x12 to 0x0D, so all four low bits flip and raise four events, while the
    // cleared 0x10 raises none. Resolution is reported as 2 when on; the other three settings are
    // reported as 1.
    settings[9] = 0x0D; // range and both locks on, resolution off
    d.Report(5, 3, settings);
    d.RunUi();
    EXPECT_EQ(events, (std::vector<PotSettingsReportArgs>{{Op::Range, 1, 1, 1},
                                                          {Op::Resolution, 1, 1, 0},
                                                          {Op::VolumeLock, 1, 1, 1},
                                                          {Op::PanLock, 1, 1, 1}}));
    events.clear();
    // A forced update raises its events within the call, without a UI turn, and covers unchanged
    // settings too: 24 controls with 4 settings each make 96.
    d.State().PotSettingsState().ForceUpdate();
    EXPECT_EQ(events.size(), 96u);
}

TEST(OrvikReportTest, ButtonModesRaiseTheChangedNibbleOnly)
{
    Recorder d;
    std::vector<ButtonModeReportArgs> events;
    const auto sub = d.State().ButtonModesState().OnReport().Subscribe([&](const ButtonModeReportArgs& a)
                                                                       { events.push_back(a); });
    Bytes modes(12, 0);
    // Two buttons share a byte, the lower number in the low nibble, so byte 4 holds buttons 8 and
    // 9. Going from 0x11 to 0x21 later leaves button 8 at mode 1 and raises an event for button 9
    // alone.
    modes[4] = 0x11;
    d.Report(30, 1, modes);
    d.RunUi();
    EXPECT_EQ(events, (std::vector<ButtonModeReportArgs>{{8, 1}, {9, 1}}));
    events.clear();
    modes[4] = 0x21;
    d.Report(30, 2, modes);
    d.RunUi();
    EXPECT_EQ(events, (std::vector<ButtonModeReportArgs>{{9, 2}}));
}

TEST(OrvikReportTest, ButtonLinksAnnounceTheMastersChangesAndOthersFirstAndLastLink)
{
    Recorder d;
    std::vector<ButtonLinksReportArgs> events;
    auto& links = d.State().ButtonLinksState();
    const auto sub = links.OnReport().Subscribe([&](const ButtonLinksReportArgs& a) { events.push_back(a); });
    // 24 buttons with 12 bytes each, one nibble per target button, low nibble first. Button 3's
    // row starts at byte 36; within a row, byte 5's low nibble is target 10 and byte 11's high
    // nibble is target 23.
    Bytes report(288, 0);
    report[3 * 12 + 0] = 0x01; // button 3: MomentaryOn to button 0
    d.Report(31, 1, report);
    d.RunUi();
    ASSERT_EQ(events.size(), 1u) << "button 3 gained its first link";
    EXPECT_EQ(events[0].butNum, 3);
    EXPECT_EQ(events[0].numLinks, 1);
    EXPECT_EQ(events[0].links[0], ButtonLinkEx::MomentaryOn);

    events.clear();
    report[3 * 12 + 0] = 0x31;  // and Off to button 1
    report[3 * 12 + 11] = 0xF0; // a nibble beyond Reset reads as Reset (to button 23)
    // Button 3 goes from one link to three. It is not the master, and its count neither leaves nor
    // reaches zero, so nothing is announced.
    d.Report(31, 2, report);
    d.RunUi();
    EXPECT_TRUE(events.empty()) << "a change of a button that is not the master";

    links.SetMasterButtonNum(3);
    ASSERT_EQ(events.size(), 1u) << "the new master is announced";
    EXPECT_EQ(events[0].numLinks, 3);
    EXPECT_EQ(events[0].links[1], ButtonLinkEx::Off);
    EXPECT_EQ(events[0].links[23], ButtonLinkEx::Reset);
    events.clear();
    report[3 * 12 + 5] = 0x02;
    d.Report(31, 3, report);
    d.RunUi();
    ASSERT_EQ(events.size(), 1u) << "the master's change";
    EXPECT_EQ(events[0].links[10], ButtonLinkEx::MomentaryOff);

    events.clear();
    // Clears the whole row of button 3, bytes 36 to 47, taking its four links to none.
    std::fill(report.begin() + 36, report.begin() + 48, 0);
    d.Report(31, 4, report);
    d.RunUi();
    ASSERT_EQ(events.size(), 1u) << "the master lost its last link";
    EXPECT_EQ(events[0].numLinks, 0);
    // With -1 there is no master to announce, so the count stays at the one event already
    // recorded.
    links.SetMasterButtonNum(-1);
    EXPECT_EQ(events.size(), 1u);
}

// Records the changes an assignments state announces, as bit masks of locations per bus, for the
// inputs and for the outputs. The handlers capture this object's address, so it must stay where it
// was built while they are subscribed.
struct AssignmentEvents
{
    explicit AssignmentEvents(Devices::Orvik::Models::Impl::AssignmentsState& state)
    {
        subs.push_back(state.OnBusAssignmentsReport().Subscribe(
            [this](std::int32_t b, std::uint64_t m) {
                bus.push_back({b, m});
            }));
        subs.push_back(
            state.OnInputAssignmentsReport().Subscribe([this](std::uint64_t m) { inputs.push_back(m); }));
        subs.push_back(
            state.OnOutputAssignmentsReport().Subscribe([this](std::uint64_t m) { outputs.push_back(m); }));
    }
    // The subscriptions stay in place, so later events are recorded afresh.
    void Clear()
    {
        bus.clear();
        inputs.clear();
        outputs.clear();
    }

    std::vector<std::pair<std::int32_t, std::uint64_t>> bus;
    std::vector<std::uint64_t> inputs;
    std::vector<std::uint64_t> outputs;
    // Declared last, so the subscriptions are destroyed before the vectors their handlers write
    // to.
    std::vector<Vt::Lib::Subscription> subs;
};

TEST(OrvikReportTest, AnAssignmentReportAnnouncesItsLocationsOnTheUiThread)
{
    Recorder d;
    auto& state = d.State().PotAssignmentsState();
    AssignmentEvents events(state);
    // Type 9 is control 3, stored as 4. Location 5 is node 5 of bus 0, 2305 is input 2305 - 2304 =
    // 1, and 2390 is output 2390 - 2352 = 38.
    d.Report(6 + 3, 1, Assignments({5, 2305, 2390}));
    EXPECT_TRUE(events.bus.empty()) << "queued to the UI thread";
    d.RunUi();
    EXPECT_EQ(events.bus, (std::vector<std::pair<std::int32_t, std::uint64_t>>{{0, 1u << 5}}));
    EXPECT_EQ(events.inputs, (std::vector<std::uint64_t>{1u << 1}));
    EXPECT_EQ(events.outputs, (std::vector<std::uint64_t>{std::uint64_t{1} << 38}));
    EXPECT_EQ(state.BusAssignments()[5], 4);
    EXPECT_EQ(state.InputAssignments()[1], 4);
    EXPECT_EQ(state.OutputAssignments()[38], 4);

    // Dropping one location clears it; a location above 2399 reads as 2399.
    events.Clear();
    // The masks tell which locations changed, not which are held: input 1 was dropped, output 38
    // dropped and output 47 gained (2399 - 2352). Location 5 is in both reports, so no bus event
    // follows.
    d.Report(6 + 3, 2, Assignments({5, 9999}));
    d.RunUi();
    EXPECT_EQ(events.inputs, (std::vector<std::uint64_t>{1u << 1}));
    EXPECT_EQ(events.outputs,
              (std::vector<std::uint64_t>{(std::uint64_t{1} << 38) | (std::uint64_t{1} << 47)}));
    EXPECT_TRUE(events.bus.empty());
    EXPECT_EQ(state.Table()[2305], 0);
    EXPECT_EQ(state.Table()[2399], 4);

    // Refused: a count above 32, a body short of its count's locations.
    const auto before = state.Table();
    // The body has all 33 locations its count promises, so the count itself is what gets refused.
    Bytes tooMany = Assignments(std::vector<std::uint16_t>(33, 7));
    d.Report(6 + 3, 3, tooMany);
    Bytes missing = Assignments({100, 101});
    // Cuts the six bytes down to the count alone, which still promises two locations.
    missing.resize(missing.size() - 4);
    d.Report(6 + 3, 4, missing);
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(9), 2);
    EXPECT_EQ(state.Table(), before);
}

TEST(OrvikReportTest, ALocationMovingBetweenControlsStaysWithItsNewControlInEitherReportOrder)
{
    for (const bool newOwnerFirst : {true, false})
    {
        Recorder d;
        auto& state = d.State().ButtonAssignmentsState();
        d.Report(32 + 1, 1, Assignments({2352, 40}));
        d.Report(32 + 2, 1, Assignments({41}));
        // The device moved 2352 from control 1 to control 2.
        if (newOwnerFirst)
        {
            // Control 2 already holds 2352 when control 1's report drops it. That report may clear
            // only entries still marked as control 1's; clearing by its old list would wipe the
            // new owner's 3.
            d.Report(32 + 2, 2, Assignments({41, 2352}));
            d.Report(32 + 1, 2, Assignments({40}));
        }
        else
        {
            // Here 2352 is briefly nobody's, then control 2's. Both reports are parsed before the
            // UI runs, so the queued work sees the final table.
            d.Report(32 + 1, 2, Assignments({40}));
            d.Report(32 + 2, 2, Assignments({41, 2352}));
        }
        d.RunUi();
        EXPECT_EQ(state.Table()[2352], 3) << newOwnerFirst;
        EXPECT_EQ(state.OutputAssignments()[0], 3) << newOwnerFirst;
        EXPECT_EQ(state.Table()[40], 2) << newOwnerFirst;
    }
}

TEST(OrvikReportTest, ALocalChoiceMovesTheLocationAndSendsOneCommand)
{
    Recorder d;
    auto& state = d.State().PotAssignmentsState();
    d.Report(6 + 1, 1, Assignments({2310}));
    d.RunUi();
    // Drops anything sent so far, so the checks below see the commands of each choice alone.
    TestSupport::TakeCommands(*d.hub);
    AssignmentEvents events(state);

    // Choices count controls from 1, with 0 for none, while the command and the cached counts use
    // control 4. Input 6 is location 2304 + 6 = 2310 = 0x0906, sent low byte first. The event
    // comes without a UI turn, and once, though two controls changed.
    state.SendAssignmentChoice(5, StripType::Input, 6);
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub), (std::vector<Bytes>{{23, 4, 0x06, 0x09}}));
    EXPECT_EQ(state.Table()[2310], 5);
    EXPECT_EQ(state.Cached().counts[1], 0) << "control 1 lost it";
    EXPECT_EQ(state.Cached().counts[4], 1);
    EXPECT_EQ(state.InputAssignments()[6], 5);
    EXPECT_EQ(events.inputs, (std::vector<std::uint64_t>{1u << 6}));

    // None: unassigned and sent with no controller.
    state.SendAssignmentChoice(0, StripType::Input, 6);
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub), (std::vector<Bytes>{{23, 0xFF, 0x06, 0x09}}));
    EXPECT_EQ(state.Table()[2310], 0);
    // Unassigning what nobody holds sends nothing.
    state.SendAssignmentChoice(0, StripType::Input, 6);
    EXPECT_TRUE(TestSupport::TakeCommands(*d.hub).empty());

    // A monitor strip's location follows the current monitor; a bus node the current bus.
    state.SetCurrentMonitor(2);
    state.SendAssignmentChoice(1, StripType::MonitorLine, 0);
    state.SetCurrentBus(3);
    // Bus nodes lie 48 to a bus, so node 47 of bus 3 is location 3 * 48 + 47 = 191 = 0xBF. The
    // master strip of the same bus is 2352 + 3 = 2355 = 0x0933. BusAssignments covers the current
    // bus, so the node is found at index 47.
    state.SendAssignmentChoice(1, StripType::BusNode, 47);
    state.SendAssignmentChoice(1, StripType::MasterBus, 0);
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub),
              (std::vector<Bytes>{{23, 0, 0x5A, 0x09}, {23, 0, 0xBF, 0x00}, {23, 0, 0x33, 0x09}}));
    EXPECT_EQ(state.BusAssignments()[47], 1);
}

TEST(OrvikReportTest, AFullControlRefusesAThirtyThirdLocationAndNothingIsSent)
{
    Recorder d;
    auto& state = d.State().PotAssignmentsState();
    std::vector<std::uint16_t> full;
    for (std::uint16_t l = 0; l < 32; ++l)
        full.push_back(l);
    d.Report(6 + 0, 1, Assignments(full));
    d.Report(6 + 1, 1, Assignments({2304}));
    d.RunUi();
    TestSupport::TakeCommands(*d.hub);
    const auto before = state.Table();

    // Choice 1 is control index 0, the full one; the location belongs to index 1. The refusal has
    // to come before the old holder is cleared, or the location would end up with nobody.
    state.SendAssignmentChoice(1, 2304);
    EXPECT_TRUE(TestSupport::TakeCommands(*d.hub).empty());
    EXPECT_EQ(state.Table(), before) << "control 1 keeps the location";
    EXPECT_EQ(state.Cached().counts[0], 32);
    // One it holds already can be chosen again.
    state.SendAssignmentChoice(1, 31);
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub).size(), 1u);
    EXPECT_EQ(state.Cached().counts[0], 32);
}

TEST(OrvikReportTest, VolumesAreBroughtIntoRangeAndLampsTakeTheButtonBitsOnly)
{
    Recorder d;
    auto& pot = d.State().PotsState().PotAt(24);
    // Control 23 is pot 24. Volume 200 is capped at 151; pan byte 0x80 is read as signed, -128,
    // and raised to -7.
    d.Report(58, 1, Volumes(23, 200, 0x80));
    d.RunUi();
    EXPECT_EQ(pot.Volume(), 151);
    EXPECT_EQ(pot.Pan(), -7);

    auto& buttons = d.State().ButtonsState();
    // The lamp bits start with button 1 in bit 0 of the first byte. The last byte sets bits 24 to
    // 31, beyond the 24 buttons, and must light nothing.
    d.Report(59, 1, {0x01, 0x00, 0x00, 0xFF});
    d.RunUi();
    EXPECT_TRUE(buttons.ButtonAt(1).IsLedLit());
    for (std::size_t i = 2; i <= 24; ++i)
        EXPECT_FALSE(buttons.ButtonAt(i).IsLedLit()) << i;
    // Buttons are numbered from 1 to 24, yet the collection has 25 entries, so its size is not the
    // number of buttons.
    EXPECT_EQ(buttons.Buttons().size(), 25u);
    EXPECT_EQ(buttons.ButtonAt(24).Name(), "C8");
}

} // namespace
