// The Solvane's mixer, pairings, channel infos and assignments over reports framed by hand,
// with the UI work held in the manual queue until the test runs it.
#include "SolvaneTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using namespace SolvaneTests;
using Vt::Device::Types::ChannelPairing;
using Vt::Device::Types::StripType;

// Lengths one byte under and one over are tried, and the marker level 9 would show on input 0 if
// either were read.
TEST(SolvaneMixerTest, OnlyABodyOfExactly1184BytesIsTaken)
{
    for (const std::size_t size : {1183u, 1185u})
    {
        Recorder d;
        Bytes body = MixerBody().Trim(0, 9).bytes;
        body.resize(size, 0);
        d.Report(11, 1, body);
        d.Take();
        EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(11), -1) << size;
        EXPECT_EQ(d.State().MixerState().InputGainsState().ControllerAt(0).Volume(), 0) << size;
    }
    Recorder d;
    d.Report(11, 1, MixerBody().Trim(0, 9).Trim(10, 200).Node(3, 0, 12).bytes);
    EXPECT_EQ(d.State().MixerState().InputGainsState().ControllerAt(0).Volume(), 0)
        << "shown on the UI thread";
    d.Take();
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(11), 1);
    EXPECT_EQ(d.State().MixerState().InputGainsState().ControllerAt(0).Volume(), 9);
    // The gains end at 29, so the reported 200 is stored as 29.
    EXPECT_EQ(d.State().MixerState().InputGainsState().ControllerAt(10).Volume(), 29) << "brought into range";
    EXPECT_EQ(d.State().DirectGainsState().GetController(StripType::BusNode, 3)->Volume(), 12);
}

TEST(SolvaneMixerTest, AChangeOnAnotherBusIsKeptAndShownWhenThatBusIsChosen)
{
    Recorder d;
    auto& mixer = d.State().MixerState();
    d.Report(11, 1, MixerBody().Node(4, 7, 20).bytes);
    // Bus 0 is the current one, so a level on bus 7 goes into the stored levels without queuing
    // any UI work.
    EXPECT_EQ(d.dispatcher->PendingCount(), 0u) << "nothing the page shows changed";
    mixer.DirectGainsState().SetCurrentBus(7);
    // There is no Take in between: choosing the bus fills the controllers from the stored levels
    // straight away.
    EXPECT_EQ(mixer.BusGainsState().ControllerAt(4).Volume(), 20);

    // Only input mute bit 3: the input mutes alone are refreshed.
    d.Report(11, 2, MixerBody().Node(4, 7, 20).InputMutes(1u << 3).bytes);
    // The second body repeats the level of input 4, so the mute bit is the only difference and one
    // piece of UI work is enough.
    EXPECT_EQ(d.dispatcher->PendingCount(), 1u);
    d.Take();
    // The LED is the inverse of the mute: dark on the muted input 3, lit on the open input 2.
    EXPECT_FALSE(mixer.InputMutesState().ControllerAt(3).IsLedLit());
    EXPECT_TRUE(mixer.InputMutesState().ControllerAt(2).IsLedLit());
    EXPECT_EQ(mixer.InputMutesState().Mutes(), 1u << 3);
}

TEST(SolvaneMixerTest, OutputsWithoutALevelAreFixedAtZeroDecibels)
{
    Recorder d;
    auto& outputs = d.State().MixerState().OutputGainsState();
    EXPECT_EQ(outputs.ControllerAt(20).Type(), Devices::SolvaneCommon::Models::GainControllerType::Fixed);
    // No report was sent: the fixed output sits at 29, the top step, which is zero decibels, while
    // output 5 starts at 0 until a report sets it.
    EXPECT_EQ(outputs.ControllerAt(20).Volume(), 29);
    EXPECT_EQ(outputs.ControllerAt(5).Type(), Devices::SolvaneCommon::Models::GainControllerType::Direct);
    EXPECT_EQ(outputs.ControllerAt(5).Volume(), 0);
    EXPECT_TRUE(d.State().MixerState().OutputMutesState().ControllerAt(20).IsLedLit());
}

TEST(SolvaneMixerTest, PairingsChooseTheInfoEntriesAndAPairWithoutOneStaysMono)
{
    Recorder d;
    auto& inputs = d.State().InputInfos();
    auto& buses = d.State().BusInfos();
    std::vector<std::uint32_t> changes;
    auto sub = inputs.OnPairingsChanged().Subscribe([&](std::uint32_t m) { changes.push_back(m); });
    d.Report(11, 1, MixerBody().InputPairs((1u << 6) | (1u << 3)).BusPairs(1u << 6).bytes);
    EXPECT_TRUE(changes.empty()) << "announced on the UI thread";
    d.Take();
    // Both changed pairs arrive in one announcement, as a mask: bits 6 and 3 give 72. Pair 3 is in
    // it although its inputs keep their own entries.
    EXPECT_EQ(changes, (std::vector<std::uint32_t>{(1u << 6) | (1u << 3)}));
    EXPECT_EQ(inputs.Item(12).Id(), "13-14");
    // The addresses are compared, since both halves of a joined pair must lead to the same entry,
    // not to two equal ones.
    EXPECT_EQ(&inputs.Item(13), &inputs.Item(12));
    EXPECT_EQ(inputs.Item(12).Pairing(), ChannelPairing::Stereo);
    EXPECT_EQ(inputs.Item(6).Name(), "Line input 5") << "pair 3 has no stereo entry";
    EXPECT_EQ(inputs.Item(7).Name(), "Aux input");
    EXPECT_EQ(buses.Item(13).Pairing(), ChannelPairing::Mono) << "bus pair 6 has no stereo entry";
    EXPECT_THROW(inputs.Item(32), std::out_of_range);

    d.Report(11, 2, MixerBody().InputPairs((1u << 6) | (1u << 3)).BusPairs(1u << 6).bytes);
    d.Take();
    EXPECT_EQ(changes.size(), 1u) << "the same pairings raise nothing";
}

TEST(SolvaneMixerTest, DanteNamesRenameTheirMonoAndStereoEntries)
{
    Recorder d;
    auto& buses = d.State().BusInfos();
    EXPECT_EQ(buses.Mono(14).Name(), "");
    std::vector<Vt::Device::Models::NameChangeArgs> renamed;
    auto sub = buses.OnNameChanged().Subscribe([&](const auto& a) { renamed.push_back(a); });
    // 32 receive names, empty, then 32 transmit names with channels 14 and 15 named.
    Bytes names;
    for (int c = 0; c < 32; ++c)
    {
        const std::string name = c == 14 ? "Desk L" : c == 15 ? "Desk R" : c == 40 ? "x" : "";
        // Each name is a length byte followed by its characters: "Desk L" gives 6 and six
        // characters, an unnamed channel a single 0.
        names.push_back(static_cast<std::uint8_t>(name.size()));
        names.insert(names.end(), name.begin(), name.end());
    }
    d.Report(3, 1, names);
    d.Take();
    // The first report announces every channel; the local outputs (0 to 12) take no name.
    ASSERT_EQ(renamed.size(), 19u);
    // Channels 13 to 31 make the 19 announcements, so entry i belongs to channel 13 + i and entry
    // 1 is channel 14.
    EXPECT_EQ(renamed[0].channelNum, 13);
    EXPECT_EQ(renamed[1].name, "Desk L");
    EXPECT_EQ(buses.Mono(14).Name(), "Desk L");
    // Stereo entry 7 covers channels 14 and 15 and takes the name of the left one. The right name
    // is kept on its mono entry, and the id counts from one, "15-16".
    EXPECT_EQ(buses.Stereo(7)->Name(), "Desk L");
    EXPECT_EQ(buses.Mono(15).Name(), "Desk R");
    EXPECT_EQ(buses.Stereo(7)->Id(), "15-16");
}

// A mask set by one report and cleared by the next, both parsed before the UI thread runs: the
// page and the next preset show the device's final state.
TEST(SolvaneMixerTest, AMaskSetAndClearedBeforeTheUiRunsEndsCleared)
{
    using State = Devices::Solvane::Models::Impl::DeviceState;
    struct Case
    {
        const char* name;
        MixerBody set;
        std::function<bool(State&)> shownSet;  // what the page shows
        std::function<bool(State&)> storedSet; // what a preset made now stores
    };
    // Each body sets one bit, and both checks of a row must be false once it is cleared. The mute
    // rows negate the LED, which is lit while the channel is open.
    const std::vector<Case> cases{
        {"input pair 6 joined", MixerBody().InputPairs(1u << 6),
         [](State& s) { return s.InputInfos().Item(12).Pairing() == ChannelPairing::Stereo; },
         [](State& s) { return s.PairingsState().InputPairs() != 0; }},
        {"bus pair 7 joined", MixerBody().BusPairs(1u << 7),
         [](State& s) { return s.BusInfos().Item(14).Pairing() == ChannelPairing::Stereo; },
         [](State& s) { return s.PairingsState().BusPairs() != 0; }},
        {"input 3 muted", MixerBody().InputMutes(1u << 3),
         [](State& s) { return !s.MixerState().InputMutesState().ControllerAt(3).IsLedLit(); },
         [](State& s) { return s.MixerState().InputMutesState().Mutes() != 0; }},
        {"output 0 muted", MixerBody().OutputMutes(1u << 0),
         [](State& s) { return !s.MixerState().OutputMutesState().ControllerAt(0).IsLedLit(); },
         [](State& s) { return s.MixerState().OutputMutesState().Mutes() != 0; }},
        {"node (3, bus 0) muted", MixerBody().BusMute(0, 3),
         [](State& s) { return !s.MixerState().BusMutesState().ControllerAt(3).IsLedLit(); },
         [](State& s) { return s.MixerState().BusMutesState().Words()[0] != 0; }},
    };
    for (const Case& c : cases)
    {
        Recorder d;
        // Both bodies are parsed while the UI work of the first is still waiting, and the second
        // has every mask at zero.
        d.Report(11, 1, c.set.bytes);
        d.Report(11, 2, MixerBody().bytes);
        d.Take();
        EXPECT_FALSE(c.shownSet(d.State())) << c.name;
        EXPECT_FALSE(c.storedSet(d.State())) << c.name;

        // And set again: the checks see the set state.
        d.Report(11, 3, c.set.bytes);
        d.Take();
        EXPECT_TRUE(c.shownSet(d.State())) << c.name;
        EXPECT_TRUE(c.storedSet(d.State())) << c.name;
    }
}

// Zero in a byte means nothing assigned. 1048 bytes is the smallest body that is taken; the tests
// pass 1047 and 1100 as well.
Bytes Assignments(std::size_t size = 1048)
{
    return Bytes(size, 0);
}

struct AssignmentEvents
{
    explicit AssignmentEvents(Devices::SolvaneCommon::Models::IAssignmentsState& s)
        : bus(s.OnBusAssignmentsReport().Subscribe(
              [this](std::int32_t b, std::uint64_t m) {
                  buses.push_back({b, m});
              })),
          output(s.OnOutputAssignmentsReport().Subscribe([this](std::uint64_t m) { outputs.push_back(m); })),
          input(s.OnInputAssignmentsReport().Subscribe([this](std::uint64_t m) { inputs.push_back(m); }))
    {
    }
    std::vector<std::pair<std::int32_t, std::uint64_t>> buses;
    std::vector<std::uint64_t> outputs;
    std::vector<std::uint64_t> inputs;
    Vt::Lib::Subscription bus, output, input;
};

TEST(SolvaneAssignmentsTest, AReportIsKeptInRangeAndAnnouncedForTheCurrentBusOnly)
{
    Recorder d;
    auto& pots = d.State().PotAssignmentsState();
    AssignmentEvents events(pots);
    // A longer body is accepted and cut to the table, in contrast to the mixer body, whose length
    // must match exactly.
    Bytes body = Assignments(1100);
    body[5] = 200;        // bus 0, input 5
    body[32 * 9 + 1] = 4; // bus 9
    body[1099] = 9;       // beyond the table
    d.Report(6, 1, body);
    EXPECT_FALSE(d.State().PotAssignmentsState().UpdateFromDevice(Assignments(1047)));
    d.Take();
    // Two buses changed, but only bus 0 is current, so bus 9 is not announced; its value waits in
    // the table at 32 * 9 + 1 = 289.
    EXPECT_EQ(events.buses, (std::vector<std::pair<std::int32_t, std::uint64_t>>{{0, 1u << 5}}));
    // The reported 200 is brought down to 27, the highest assignment that is kept.
    EXPECT_EQ(pots.BusAssignments()[5], 27);
    EXPECT_EQ(pots.Table()[32 * 9 + 1], 4);

    events.buses.clear();
    pots.SetCurrentBus(20);
    // A change of bus is announced with all 64 bits set, since every strip may now have another
    // assignment.
    EXPECT_EQ(events.buses, (std::vector<std::pair<std::int32_t, std::uint64_t>>{{20, ~0ull}}));
    EXPECT_TRUE(events.outputs.empty());
    pots.SetCurrentBus(9);
    EXPECT_EQ(pots.BusAssignments()[1], 4);
    events.outputs.clear();
    pots.SetCurrentBus(3);
    EXPECT_EQ(events.outputs, (std::vector<std::uint64_t>{1u << 3}));
}

TEST(SolvaneAssignmentsTest, ChoosingNoneStoresZeroAndSends255)
{
    Recorder d;
    auto& pots = d.State().PotAssignmentsState();
    AssignmentEvents events(pots);
    pots.SendAssignmentChoice(0, StripType::Input, 2);
    // The input slots start at 1024, so input 2 is at 1026. That is 0x0402, sent low byte first as
    // 2 and 4.
    EXPECT_EQ(pots.Table()[1026], 0);
    ASSERT_EQ(d.hub->sent.size(), 1u);
    EXPECT_EQ(TestSupport::Payload(d.hub->sent.back().bytes), (Bytes{23, 255, 0x02, 0x04}));
    EXPECT_EQ(events.inputs, (std::vector<std::uint64_t>{1u << 2}));

    d.State().ButtonAssignmentsState().SendAssignmentChoice(5, StripType::BusNode, 1);
    // The value sent is one below the stored one: choice 5 goes out as 4, and none, stored as 0,
    // wraps to 255. Index 1 is input 1 on bus 0.
    EXPECT_EQ(TestSupport::Payload(d.hub->sent.back().bytes), (Bytes{24, 4, 1, 0}));
    EXPECT_EQ(d.State().ButtonAssignmentsState().BusAssignments()[1], 5);
}

TEST(SolvaneAssignmentsTest, AReportQueuedBeforeABusChangeLeavesTheNewBusAlone)
{
    Recorder d;
    auto& pots = d.State().PotAssignmentsState();
    AssignmentEvents events(pots);
    Bytes body = Assignments();
    body[2] = 7;           // bus 0
    body[32 * 4 + 2] = 11; // bus 4
    d.Report(6, 1, body);  // queued for bus 0
    pots.SetCurrentBus(4);
    // The table was already updated when the report was parsed, so the switch finds 11 at 32 * 4 +
    // 2 = 130 without waiting for the UI work.
    EXPECT_EQ(pots.BusAssignments()[2], 11);
    events.buses.clear();
    d.Take();
    EXPECT_EQ(pots.BusAssignments()[2], 11) << "the old bus's bytes are not copied over the new bus";
    EXPECT_TRUE(events.buses.empty());
}

} // namespace
