// The mixer page's monitor section over the real Orvik device model: the selected monitor and
// its strips, pinning, the round between the page's bus selector and the selected monitor's
// source, the meter indexes and the line strip's visibility, with the device's reports framed by
// hand and their UI work run by the test.
#include "MonitorSection.h"
#include "OrvikTestSupport.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace OrvikTests;
using Devices::Orvik::ViewModels::Mixer::Impl::MonitorVm;
using Devices::SolvaneCommon::ViewModels::Mixer::IBasicStrip;
using Devices::SolvaneCommon::ViewModels::Mixer::StripEvent;
using Devices::SolvaneCommon::ViewModels::Mixer::Impl::BusSelectorVm;
using Vt::Device::Types::StripType;

// The monitor report: per monitor its source bus and line-out flag, then tone and main meter.
Bytes MonitorReport(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t lineOuts = 0)
{
    // Bit m of lineOuts is monitor m's flag: 0b100 sets only the sixth byte, C's. The shifts yield
    // int, which a braced list of bytes does not accept without the casts.
    return {a, static_cast<std::uint8_t>(lineOuts & 1),      b, static_cast<std::uint8_t>(lineOuts >> 1 & 1),
            c, static_cast<std::uint8_t>(lineOuts >> 2 & 1), 0, 0};
}

// The order of the members matters: the section is built on the recorder's state, and the
// references are bound to the section's parts. In the reverse order at destruction the section
// unloads itself while the device model still exists.
class MonitorVmTest : public testing::Test
{
protected:
    void Load() { section.Load(); }
    void Unload() { section.Unload(); }
    // Frames the body as the next generation of report 61 and runs the UI work it queued, so a
    // test can check the view models right after the call.
    void Device(const Bytes& report)
    {
        d.Report(61, ++m_generation, report);
        d.RunUi();
    }
    // Takes the commands out of the hub, so a bare call discards what the setup sent and the next
    // one returns only newer commands.
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*d.hub); }
    std::uint32_t Shown() const { return section.Shown(); }
    std::int32_t Source(std::int32_t m) { return d.State().MonitorState().GetSourceBus(m); }

    Recorder d;
    MonitorSection section{d.State()};
    BusSelectorVm& selector = section.selector;
    MonitorVm& monitor = section.monitor;
    int& selections = section.selections;

private:
    std::uint8_t m_generation = 0;
};

TEST_F(MonitorVmTest, AnUnpinnedMonitorListensToTheBusThePageShowsAndAPinnedOneKeepsItsSource)
{
    Load();
    monitor.SetSelectedMonitor(1);
    Sent();
    selector.SelectBus(5);
    // The command is made of 25, the monitor, its new source bus and a zero.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 1, 5, 0}}));
    EXPECT_EQ(Source(1), 5);
    EXPECT_EQ(monitor.MonitorBusVm().Name(), d.State().BusInfos().Item(5).Id());

    auto& bus = monitor.MonitorBusVm();
    bus.TogglePinned();
    EXPECT_TRUE(bus.IsPinned());
    // The page and the monitor now part: the page shows bus 7 and the monitor stays on 5, which is
    // why unpinning has something to send.
    selector.SelectBus(7);
    EXPECT_TRUE(Sent().empty()) << "pinning and a pinned monitor send nothing";
    EXPECT_EQ(Source(1), 5);

    bus.TogglePinned();
    EXPECT_FALSE(bus.IsPinned());
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 1, 7, 0}})) << "unpinned: at once to the bus shown";

    // Aligning a pinned monitor moves it to the bus shown and leaves it pinned.
    bus.TogglePinned();
    // The monitor is still on 7 from the unpinning, so aligning it with bus 3 is a real change.
    selector.SelectBus(3);
    EXPECT_TRUE(Sent().empty());
    bus.AlignCurrentBus();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 1, 3, 0}}));
    EXPECT_TRUE(bus.IsPinned());
    EXPECT_EQ(Shown(), 3u);
}

TEST_F(MonitorVmTest, SwitchingMonitorsShowsTheNewOnesPinSourceLineOutAndNames)
{
    Load();
    Device(MonitorReport(2, 4, 12, 0b100));
    auto& bus = monitor.MonitorBusVm();
    // C is pinned, A is not.
    monitor.SetSelectedMonitor(2);
    bus.TogglePinned();
    // Pins are kept per monitor: the shared bus strip shows A as unpinned while C's pin waits for
    // the switch back.
    monitor.SetSelectedMonitor(0);
    EXPECT_FALSE(bus.IsPinned());
    EXPECT_FALSE(monitor.ShowLineOut());
    EXPECT_EQ(Shown(), 2u);
    Sent();

    std::vector<std::string> raised;
    auto sub = monitor.PropertyChanged().Subscribe([&](std::string_view n) { raised.emplace_back(n); });
    // Switching reads the monitor's stored source and moves the page to it. This is the reverse of
    // a user's bus choice, so it must not come back as a command.
    monitor.SetSelectedMonitor(2);
    EXPECT_EQ(monitor.SelectedMonitor(), 2);
    EXPECT_TRUE(bus.IsPinned());
    EXPECT_TRUE(monitor.ShowLineOut());
    EXPECT_EQ(bus.Name(), d.State().BusInfos().Item(12).Id());
    EXPECT_EQ(Shown(), 12u) << "the bus selector follows C's source";
    EXPECT_EQ(monitor.MonitorHpVm().Name(), "C");
    // Line outputs are named in pairs counted from 1: monitor 2 has 2 * 2 + 1 and 2 * 2 + 2.
    EXPECT_EQ(monitor.MonitorLineVm().Name(), "5-6");
    // SelectedMonitor is raised last, so a listener that waits for it already finds the line
    // strip's visibility updated.
    EXPECT_EQ(raised, (std::vector<std::string>{"ShowLineOut", "SelectedMonitor"}));
    // The strips take monitor C's outputs (headphones 36, line outputs 42).
    auto& outputs = d.State().DirectGainsState().OutputGainsState();
    EXPECT_EQ(monitor.MonitorHpVm().GainVm().Controller(), &outputs.ControllerAt(36));
    EXPECT_EQ(monitor.MonitorLineVm().GainVm().Controller(), &outputs.ControllerAt(42));
    EXPECT_EQ(monitor.MonitorLineVm().MuteVm().Controller(),
              &d.State().DirectMutesState().OutputMutesState().ControllerAt(42));
    EXPECT_TRUE(Sent().empty()) << "showing a monitor's own source sends nothing";

    monitor.SetSelectedMonitor(1);
    EXPECT_EQ(monitor.MonitorHpVm().Name(), "B");
    EXPECT_EQ(monitor.MonitorLineVm().Name(), "3-4");
    EXPECT_EQ(Shown(), 4u);
    raised.clear();
    for (const std::int32_t m : {1, 3, -1})
        monitor.SetSelectedMonitor(m);
    EXPECT_TRUE(raised.empty()) << "the same monitor or one outside A to C changes nothing";
    EXPECT_EQ(monitor.SelectedMonitor(), 1);
}

TEST_F(MonitorVmTest, TheMeterIndexesAreTheMonitorsOutputPairAndTheSideOfAMonoSource)
{
    struct Case
    {
        std::int32_t monitor;
        std::uint8_t source;
        bool stereo;
        // The expected meter indexes; -1 marks those that the case does not check, since a mono
        // source has one meter and a stereo source two.
        std::int32_t mono, left, right;
    };
    Load();
    // Starting with the pair joined makes the first case, a mono one, a real change of the
    // pairing.
    d.State().PairingsState().SendBusPairing(4, true); // buses 8 and 9
    // A monitor's meters are 16 + 2 * monitor and the one after it. A stereo source uses both: 20
    // and 21 for C. A mono source uses the side it has in its pair, so odd bus 9 on C reads 20 + 1
    // = 21 and even bus 8 reads 20.
    for (const Case& c : std::vector<Case>{{2, 9, false, 21, -1, -1},
                                           {2, 8, false, 20, -1, -1},
                                           {0, 9, false, 17, -1, -1},
                                           {2, 8, true, -1, 20, 21},
                                           {1, 8, true, -1, 18, 19}})
    {
        d.State().PairingsState().SendBusPairing(4, c.stereo);
        d.RunUi();
        monitor.SetSelectedMonitor(c.monitor);
        Bytes report = MonitorReport(0, 0, 0);
        // Sources sit in the even bytes, with the line-out flags between them: monitor 2's source
        // is byte 4.
        report[2 * static_cast<std::size_t>(c.monitor)] = c.source;
        Device(report);
        auto& bus = monitor.MonitorBusVm();
        EXPECT_EQ(bus.IsStereo(), c.stereo) << c.monitor << " " << int(c.source);
        if (c.stereo)
        {
            EXPECT_EQ(bus.MeterIndexL(), c.left) << c.monitor;
            EXPECT_EQ(bus.MeterIndexR(), c.right) << c.monitor;
        }
        else
        {
            EXPECT_EQ(bus.MeterIndexMono(), c.mono) << c.monitor << " " << int(c.source);
        }
    }
}

TEST_F(MonitorVmTest, TheRoundBetweenSelectorAndMonitorEndsAndADeviceMoveIsNotSentBack)
{
    Load();
    Sent();
    // The selection made while loading has been counted too, so the counter starts again here.
    selections = 0;
    // The user picks bus 5: one command, one selection; the monitor's echo selects nothing new.
    selector.SelectBus(5);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 0, 5, 0}}));
    EXPECT_EQ(selections, 1);

    // The device moves A to bus 9: the page follows, nothing goes back.
    Device(MonitorReport(9, 0, 0));
    EXPECT_EQ(Shown(), 9u);
    // The counter runs on: one selection for bus 5 and one for bus 9.
    EXPECT_EQ(selections, 2);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(monitor.MonitorBusVm().Name(), d.State().BusInfos().Item(9).Id());

    // Another monitor's move changes neither the page nor the strip.
    Device(MonitorReport(9, 20, 0));
    EXPECT_EQ(Shown(), 9u);
    EXPECT_EQ(selections, 2);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MonitorVmTest, LoadingShowsTheSelectedMonitorsSourceAndSendsNothing)
{
    // B listens to bus 1, the other half of the page's first bus pair; A to bus 6.
    Device(MonitorReport(6, 1, 0, 0b001));
    Sent();
    // The selector is loaded before the monitor section, so its first selection reaches the
    // section before that is loaded. If it were taken for the user's choice, monitor A would be
    // moved off bus 6.
    Load();
    EXPECT_TRUE(Sent().empty()) << "the page's first selection at its load is not the user's";
    EXPECT_EQ(Source(1), 1);
    EXPECT_EQ(Shown(), 6u);
    EXPECT_TRUE(monitor.ShowLineOut());
    EXPECT_EQ(monitor.MonitorBusVm().Name(), d.State().BusInfos().Item(6).Id());

    // Unloaded, the section follows nothing; the next load brings it up to date.
    Unload();
    // The device state takes the report, but the unloaded section keeps showing line-out on and
    // bus 6 until it is loaded again.
    Device(MonitorReport(7, 1, 0, 0));
    EXPECT_TRUE(monitor.ShowLineOut());
    EXPECT_EQ(monitor.MonitorBusVm().Name(), d.State().BusInfos().Item(6).Id());
    Load();
    EXPECT_FALSE(monitor.ShowLineOut());
    EXPECT_EQ(Shown(), 7u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MonitorVmTest, ReselectingABusAfterItsPairJoinedMovesTheMonitorsOfThePairOntoIt)
{
    Load();
    Device(MonitorReport(10, 11, 3));
    EXPECT_EQ(Shown(), 10u);
    Sent();
    // Joining buses 10 and 11 makes the selector select the shown pair again as bus 10. The
    // section then moves an unpinned monitor from the other half of the pair onto it; A is on 10
    // already and needs no command.
    d.State().PairingsState().SendBusPairing(5, true);
    d.RunUi();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 1, 10, 0}, {19, 5, 1, 0}}))
        << "B from 11 to 10 (the pairings state announces before it sends); C on bus 3 stays";
    EXPECT_EQ(Source(1), 10);
    EXPECT_EQ(Source(2), 3);
    EXPECT_TRUE(monitor.MonitorBusVm().IsStereo());
}

TEST_F(MonitorVmTest, TheLineStripIsShownWhileTheSelectedMonitorsLineOutIsEnabled)
{
    Load();
    std::vector<std::string> raised;
    auto sub = monitor.PropertyChanged().Subscribe([&](std::string_view n) { raised.emplace_back(n); });
    // The subscription was made after loading, so the two events expected at the end are this
    // report switching A's line-out on and the call below switching it off.
    Device(MonitorReport(0, 0, 0, 0b001));
    EXPECT_TRUE(monitor.ShowLineOut());
    // Set directly on the state, the flag reaches the section at once, without queued UI work.
    d.State().MonitorState().SendLineOutEnabled(0, false);
    EXPECT_FALSE(monitor.ShowLineOut()) << "the line-output master strip's switch";
    d.State().MonitorState().SendLineOutEnabled(1, true);
    EXPECT_FALSE(monitor.ShowLineOut()) << "another monitor's line-out";
    EXPECT_EQ(raised, (std::vector<std::string>{"ShowLineOut", "ShowLineOut"}));
}

TEST_F(MonitorVmTest, TheOutputStripsEventsAreTheSectionsAndASourceOutsideTheBusesIsIgnored)
{
    Load();
    std::vector<std::pair<StripType, StripEvent>> events;
    auto sub = monitor.OnStripEvent().Subscribe([&](IBasicStrip& s, StripEvent e)
                                                { events.emplace_back(s.StripType(), e); });
    monitor.MonitorHpVm().Tapped();
    monitor.MonitorLineVm().SettingsClicked();
    // The bus strip's tap is missing from the expected list: the section passes on only the events
    // of its two output strips.
    monitor.MonitorBusVm().Tapped();
    EXPECT_EQ(events, (std::vector<std::pair<StripType, StripEvent>>{
                          {StripType::MonitorHp, StripEvent::Tapped},
                          {StripType::MonitorLine, StripEvent::ToggleSettings}}));
    EXPECT_TRUE(monitor.MonitorHpVm().HasSettings());
    EXPECT_FALSE(monitor.MonitorBusVm().HasSettings());

    const std::string name = monitor.MonitorBusVm().Name();
    // Buses run from 0 to 47, so these are the first number past the end, a negative one and the
    // largest byte. They are given for monitor 0, the selected one, so it is the range and not the
    // monitor that makes the strip ignore them.
    for (const std::int32_t bus : {48, -1, 255})
        monitor.MonitorBusVm().OnSourceBusChanged(0, bus);
    EXPECT_EQ(monitor.MonitorBusVm().Name(), name);
}

} // namespace
