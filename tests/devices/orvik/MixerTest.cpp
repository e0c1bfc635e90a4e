// The Orvik's mixer on report bodies made by hand: matrix gains and mutes per bus pair, the
// input and output gains and mutes, the monitors' outputs, the pairings, the channel infos and
// the controller sets with their monitor strips.
#include "OrvikTestSupport.h"
#include "devices/orvik/models/impl/GainControllers.h"
#include "devices/orvik/models/impl/MuteControllers.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

namespace
{

using namespace OrvikTests;
using Vt::Device::Types::StripType;
namespace Models = Devices::SolvaneCommon::Models;

// Counts the volume events of a controller.
struct VolumeEvents
{
    // The handler captures this, so an instance must stay where it was built and must not be
    // copied or moved.
    explicit VolumeEvents(Models::Impl::GainController& c)
        : sub(c.Changed().Subscribe([this](Models::GainControllerEvent e)
                                    { count += e == Models::GainControllerEvent::Volume ? 1 : 0; }))
    {
    }
    // Declared before sub, so it is already zero when the subscription starts and is still alive
    // while sub is destroyed.
    int count = 0;
    Vt::Lib::Subscription sub;
};

TEST(OrvikMixerTest, AMatrixGainsReportRefreshesTheControllersOnlyForTheBusShown)
{
    Recorder d;
    auto& gains = d.State().DirectGainsState();
    // The buses are not paired here, so only bus 5's half of the pair's report concerns the
    // controllers.
    gains.SetCurrentBus(5); // mono: bus 5 is the second half of pair 2
    d.RunUi();
    auto& node = gains.BusGainsState().ControllerAt(0);
    // Counting starts after the bus change has been worked off, so the refresh it caused is not
    // included.
    VolumeEvents events(node);

    // One report carries a bus pair: 48 gains of the even bus, then 48 of the odd one. Report 62 +
    // 2 is pair 2, so byte 0 is bus 4, input 0 and byte 48 is bus 5, input 0.
    Bytes report(96, 0);
    report[0] = 127; // bus 4, input 0
    d.Report(62 + 2, 1, report);
    EXPECT_EQ(d.dispatcher->PendingCount(), 0u) << "only bus 4 changed: nothing to refresh";
    // The stored gains are one flat table indexed by bus * 48 + input, and they are updated before
    // any UI work runs, also for a bus that is not shown.
    EXPECT_EQ(gains.BusGainsState().Gains()[4 * 48], 127) << "but it is kept";
    report[48] = 151; // bus 5, input 0
    d.Report(62 + 2, 2, report);
    // The controller takes over its new volume in the queued UI work, so the queue must run before
    // the volume is read.
    d.RunUi();
    EXPECT_EQ(node.Volume(), 151);
    EXPECT_EQ(events.count, 1);
    EXPECT_EQ(d.State().StatusReceiver().GetReportGeneration(62 + 2), 2);
}

TEST(OrvikMixerTest, AMatrixMutesReportOfAStereoPairLooksAtTheLeftBusOnly)
{
    Recorder d;
    // The second argument holds the bus pairs, one bit per pair: bit 2 joins buses 2 * 2 and 2 * 2
    // + 1.
    d.Report(60, 1, Pairings(0, 1u << 2)); // buses 4 and 5 paired
    d.RunUi();
    auto& mutes = d.State().DirectMutesState();
    mutes.SetCurrentBus(4);
    d.RunUi();
    // Each bus takes six bytes, one bit per input with the lowest bit first. Byte 6 therefore
    // starts bus 5, and 0x80 in byte 5 is bit 5 * 8 + 7 = 47 of bus 4.
    Bytes report(12, 0);
    report[6] = 0x01; // bus 5, input 0 muted
    d.Report(86 + 2, 1, report);
    EXPECT_EQ(d.dispatcher->PendingCount(), 0u);
    EXPECT_EQ(mutes.BusMutesState().Words()[5], 1u);
    report[5] = 0x80; // bus 4, input 47 muted
    d.Report(86 + 2, 2, report);
    d.RunUi();
    // A lit LED means that the channel is not muted. Input 0 stays lit although bus 5 mutes it,
    // because the pair shows its left bus, 4.
    EXPECT_FALSE(mutes.BusMutesState().ControllerAt(47).IsLedLit());
    EXPECT_TRUE(mutes.BusMutesState().ControllerAt(0).IsLedLit());
}

TEST(OrvikMixerTest, TheMonitorOutputsFollowTheSelectedMonitor)
{
    Recorder d;
    auto& gains = d.State().DirectGainsState();
    auto& mutes = d.State().DirectMutesState();
    // The gains and the mutes keep separate current monitors, so different ones are chosen here to
    // show that neither follows the other.
    gains.SetCurrentMonitor(2);
    mutes.SetCurrentMonitor(1);
    // An output pair takes two bytes, the level and then the signed pan, so a pair's level sits at
    // its even output number. Headphones start at 32 + 2 * monitor and line outputs at 38 + 2 *
    // monitor: 36 and 42 for monitor 2. The byte 0xF9 is 249 - 256 = -7.
    Bytes outputs(48, 0);
    outputs[36] = 127;  // monitor 2's headphones
    outputs[37] = 0xF9; // pan -7
    outputs[42] = 100;  // monitor 2's line output
    outputs[43] = 3;
    d.Report(111, 1, outputs);
    // The first eight bytes hold the input mutes and the next eight the output mutes. Bit 2 of the
    // fifth output byte is 4 * 8 + 2 = 34, which is 32 + 2 * 1.
    Bytes inOut(16, 0);
    inOut[8 + 4] = 0x04; // output bit 34: monitor 1's headphones
    inOut[0] = 0x01;     // input 0
    d.Report(112, 1, inOut);
    d.RunUi();
    auto& out = gains.OutputGainsState();
    EXPECT_EQ(out.ControllerAt(36).Volume(), 127);
    EXPECT_EQ(out.ControllerAt(36).Pan(), -7);
    EXPECT_EQ(out.ControllerAt(42).Volume(), 100);
    EXPECT_EQ(out.ControllerAt(42).Pan(), 3);
    EXPECT_FALSE(mutes.OutputMutesState().ControllerAt(34).IsLedLit());
    EXPECT_TRUE(mutes.OutputMutesState().ControllerAt(40).IsLedLit());
    EXPECT_FALSE(mutes.InputMutesState().ControllerAt(0).IsLedLit());

    // An unchanged in/out report queues nothing.
    d.Report(112, 2, inOut);
    EXPECT_EQ(d.dispatcher->PendingCount(), 0u);
}

TEST(OrvikMixerTest, PairingsKeepTheirTwentyFourBitsAndTheInfosFollowThem)
{
    Recorder d;
    auto& pairings = d.State().PairingsState();
    std::vector<std::uint32_t> inputReports;
    const auto sub =
        pairings.OnInputPairingReport().Subscribe([&](std::uint32_t m) { inputReports.push_back(m); });
    // 48 inputs make 24 pairs, so bit 24 names no pair. It must be dropped from the stored mask
    // and from the one given to subscribers: bits 0 and 1 leave 3.
    d.Report(60, 1, Pairings((1u << 0) | (1u << 1) | (1u << 24), 0));
    d.RunUi();
    EXPECT_EQ(pairings.InputPairs(), 3u);
    EXPECT_EQ(inputReports, (std::vector<std::uint32_t>{3u}));

    auto& inputs = d.State().InputInfos();
    EXPECT_EQ(inputs.Length(), 48);
    EXPECT_EQ(inputs.Item(33).Name(), "Mic input B");
    // Bit 16 joins channels 32 and 33 on both sides. Item() then answers for either half with the
    // pair's info and its left meter, while Mono() and Stereo() return their own kind whatever the
    // pairing is.
    d.Report(60, 2, Pairings(1u << 16, 1u << 16));
    d.RunUi();
    EXPECT_EQ(inputs.Item(33).Name(), "Mic input A-B");
    EXPECT_EQ(inputs.Item(33).MeterIndex(), 0);
    EXPECT_EQ(inputs.Item(36).Id(), "B");
    EXPECT_EQ(inputs.Mono(47).Name(), "Feedback input 2");
    EXPECT_EQ(inputs.Stereo(17)->Name(), "Mic input C-A");
    EXPECT_EQ(inputs.Stereo(18)->Name(), "Raw mic input B-C");
    // Meters of channels 0 to 31 follow the local ones: bus 31 has meter 30 + 31 = 61, and input 0
    // comes next with 62.
    EXPECT_EQ(inputs.Mono(0).MeterIndex(), 62);

    auto& buses = d.State().BusInfos();
    EXPECT_EQ(buses.Length(), 48);
    EXPECT_EQ(buses.Item(33).Name(), "Mix 1-2");
    EXPECT_EQ(buses.Mono(46).Name(), "Feedback 1");
    EXPECT_EQ(buses.Mono(46).Type(), Vt::Device::Types::BusType::Mix);
    EXPECT_EQ(buses.Mono(31).MeterIndex(), 61);
    auto& outputs = d.State().OutputInfos();
    // There are two outputs fewer than buses: the feedback buses at the end have none, so 45 is
    // the last valid index and 46 throws.
    EXPECT_EQ(outputs.Length(), 46);
    EXPECT_EQ(outputs.Item(32).Name(), "Monitor 1-2");
    EXPECT_EQ(outputs.Mono(39).Name(), "Line 2");
    EXPECT_EQ(outputs.Mono(45).MeterIndex(), 29);
    EXPECT_THROW(outputs.Item(46), std::out_of_range);

    // A pairing set from the page is kept, announced at once and sent.
    TestSupport::TakeCommands(*d.hub);
    inputReports.clear();
    pairings.SendInputPairing(23, true);
    // The announced mask holds pair 23 alone although pair 16 is still joined, so a subscriber
    // must not take it for the whole pairing state.
    EXPECT_EQ(inputReports, (std::vector<std::uint32_t>{1u << 23}));
    EXPECT_TRUE(pairings.GetInputPairing(23));
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub), (std::vector<Bytes>{{18, 23, 1, 0}}));
}

// A strip of the mixer page that only keeps the controller it is given.
template <typename TClient, typename TController> struct Strip final : TClient
{
    Strip(Vt::Device::Types::StripType t, std::int32_t p) : type(t), position(p) {}
    Vt::Device::Types::StripType StripType() const override { return type; }
    std::int32_t Position() const override { return position; }
    void SetController(TController* c) override { controller = c; }

    Vt::Device::Types::StripType type;
    std::int32_t position;
    // Not owned; null until the strip is registered, and again after the controllers are unloaded.
    TController* controller = nullptr;
};

// Mute clients must also hand back their controller and take its events, so they need a type of
// their own beside Strip.
struct MuteStrip final : Models::IMuteClient
{
    MuteStrip(Vt::Device::Types::StripType t, std::int32_t p) : type(t), position(p) {}
    Vt::Device::Types::StripType StripType() const override { return type; }
    std::int32_t Position() const override { return position; }
    Models::IMuteController* Controller() const override { return controller; }
    void SetController(Models::IMuteController* c) override { controller = c; }
    void OnControllerEvent(Models::IMuteController&, Models::MuteControllerEvent) override { ++events; }

    Vt::Device::Types::StripType type;
    std::int32_t position;
    Models::IMuteController* controller = nullptr;
    int events = 0;
};

TEST(OrvikMixerTest, TheMonitorStripsGetTheSelectedMonitorsAssignedOrDirectController)
{
    Recorder d;
    auto& state = d.State();
    Devices::Orvik::Models::Impl::GainControllers gains(state.DirectGainsState(), state.PotsState(),
                                                        state.PotAssignmentsState());
    using GainStrip = Strip<Models::IGainClient, Models::IGainController>;
    GainStrip hp(StripType::MonitorHp, 0);
    GainStrip line(StripType::MonitorLine, 0);
    gains.OnViewLoaded();
    gains.RegisterClient(hp);
    gains.RegisterClient(line);
    auto& out = state.DirectGainsState().OutputGainsState();
    EXPECT_EQ(hp.controller, &out.ControllerAt(32));
    EXPECT_EQ(line.controller, &out.ControllerAt(38));

    // Monitor 1's headphones are assigned to pot C8.
    d.Report(29, 1, Assignments({2352 + 34}));
    d.RunUi();
    // The assignment concerns monitor 1, so the strip keeps its direct controller while monitor 0
    // is selected.
    EXPECT_EQ(hp.controller, &out.ControllerAt(32));
    // Selecting a monitor looks up both strips again: an assigned output gets its pot, an
    // unassigned one its direct controller, here 38 + 2 * 1 = 40. The choice is also passed to
    // both states, which must agree on the monitor.
    gains.SetSelectedMonitor(1);
    EXPECT_EQ(hp.controller, state.PotsState().Pots()[24]);
    EXPECT_EQ(line.controller, &out.ControllerAt(40));
    EXPECT_EQ(state.PotAssignmentsState().CurrentMonitor(), 1);
    EXPECT_EQ(state.DirectGainsState().CurrentMonitor(), 1);

    gains.OnViewUnloaded();
    EXPECT_EQ(hp.controller, nullptr);
    EXPECT_EQ(line.controller, nullptr);

    Devices::Orvik::Models::Impl::MuteControllers mutes(state.DirectMutesState(), state.ButtonsState(),
                                                        state.ButtonAssignmentsState());
    MuteStrip mute(StripType::MonitorLine, 0);
    mutes.OnViewLoaded();
    mutes.RegisterClient(mute);
    mutes.SetSelectedMonitor(2);
    EXPECT_EQ(mute.controller, &state.DirectMutesState().OutputMutesState().ControllerAt(42));
    mutes.OnViewUnloaded();
    // Loading and registering may already have raised events, so the count is compared with its
    // value after the unload and not with zero.
    const int before = mute.events;
    state.DirectMutesState().OutputMutesState().ControllerAt(42).StoreLedLit(false);
    EXPECT_EQ(mute.events, before) << "a hidden page follows no controller";
}

} // namespace
