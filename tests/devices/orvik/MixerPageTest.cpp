// The Orvik's "Audio Mixer" page view models over the real device model: the input list beside
// the bus list, the mixer meters option, the master strip's pairing and rerouting, the restores,
// and the rule that a selection a report moved is never sent back; reports framed by hand and
// their UI work run by the test.
#include "../solvanecommon/MixerTestDoubles.h"
#include "OrvikTestSupport.h"
#include "devices/orvik/viewmodels/DisplayOption.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/viewmodels/mixer/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptions.h"
#include "devices/solvanecommon/viewmodels/ViewType.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{

using namespace OrvikTests;
using Devices::Orvik::ViewModels::DisplayOption;
using Devices::Orvik::ViewModels::ToViewId;
using Devices::Orvik::ViewModels::ViewType;
using Devices::Orvik::ViewModels::Mixer::Impl::FunctionVm;
using Devices::Orvik::ViewModels::Mixer::Impl::InputStripVm;
using Devices::SolvaneCommon::ViewModels::DisplayOptions;
namespace Family = Devices::SolvaneCommon::ViewModels;

constexpr std::int32_t cWide = Family::Bits(DisplayOptions::Wide);
constexpr std::int32_t cNames = Family::Bits(DisplayOptions::ChannelNames);
constexpr std::int32_t cMeters = Devices::Orvik::ViewModels::Bits(DisplayOption::MixerMeters);

// Per monitor its source bus and line-out flag, then the test tone and the main meter.
Bytes MonitorReport(std::array<std::uint8_t, 3> buses, std::array<bool, 3> lineOuts)
{
    Bytes b;
    for (std::size_t m = 0; m < 3; ++m)
    {
        b.push_back(buses[m]);
        b.push_back(lineOuts[m] ? 1 : 0);
    }
    b.push_back(0);
    b.push_back(0);
    return b;
}

class OrvikMixerPageTest : public testing::Test
{
protected:
    // A page made and shown, with the filtered view off unless asked for.
    FunctionVm& LoadedPage(std::int32_t options = 0)
    {
        page.reset();
        displayOptions.options = options;
        page = std::make_unique<FunctionVm>(d.device, displayOptions, navigator);
        page->SetIsFilteredView(false);
        page->OnViewLoaded();
        d.RunUi();
        TestSupport::TakeCommands(*d.hub);
        return *page;
    }
    void Report(std::uint8_t type, const Bytes& body)
    {
        d.Report(type, ++m_generations[type], body);
        d.RunUi();
    }
    InputStripVm& Input(std::uint32_t input) { return *page->InputsVm().AllStrips().at(input); }
    static std::vector<std::uint32_t> Positions(const Family::Mixer::IStripListVm& list)
    {
        std::vector<std::uint32_t> shown;
        for (const auto* strip : list.Strips().Items())
            shown.push_back(strip->Position());
        return shown;
    }
    std::int32_t MasterView() { return page->MasterStripVm().BoxViewDescriptor().viewType; }
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*d.hub); }

    Recorder d;
    SolvaneCommonTests::FakeDisplayOptions displayOptions;
    TestSupport::RecordingNavigator navigator;
    std::unique_ptr<FunctionVm> page;

private:
    std::map<std::uint8_t, std::uint8_t> m_generations;
};

TEST_F(OrvikMixerPageTest, ASelectedInputIsShownInBothListsInInputOrder)
{
    LoadedPage();
    auto& selector = page->InputSelectorVm();
    for (const std::uint32_t input : {30u, 5u, 9u})
        selector.Select(input);
    EXPECT_EQ(Positions(page->MixerBusVm()), (std::vector<std::uint32_t>{5, 9, 30}));
    EXPECT_EQ(Positions(page->InputsVm()), (std::vector<std::uint32_t>{5, 9, 30}));
    EXPECT_EQ(page->InputsVm().Caption(), "Mixer Inputs");
    EXPECT_TRUE(Input(5).IsDisplayed());

    // A tap on the input list's strip highlights it and shows its controls on the unit map.
    Input(9).Tapped();
    EXPECT_TRUE(Input(9).IsHighlit());
    EXPECT_EQ(page->UnitMapVm().SelectedStrip(), &Input(9));
    // Its close button deselects the input: gone from both lists.
    Input(5).Close();
    EXPECT_EQ(Positions(page->MixerBusVm()), (std::vector<std::uint32_t>{9, 30}));
    EXPECT_EQ(Positions(page->InputsVm()), (std::vector<std::uint32_t>{9, 30}));
    EXPECT_FALSE(Input(5).IsDisplayed());
    selector.Deselect(9);
    EXPECT_EQ(Positions(page->InputsVm()), (std::vector<std::uint32_t>{30}));
    EXPECT_EQ(page->UnitMapVm().SelectedStrip(), nullptr) << "the highlighted strip went";
}

TEST_F(OrvikMixerPageTest, MixerMetersMakeTheInputAndMasterStripsWideAndMetered)
{
    struct Case
    {
        std::int32_t options;
        bool wide;
        ViewType input;
        ViewType master;
    };
    for (const Case& c : std::vector<Case>{
             {0, false, ViewType::Input, ViewType::MasterOutput},
             {cWide, true, ViewType::Input, ViewType::MasterOutput},
             {cMeters, true, ViewType::MeteredInput, ViewType::MeteredMasterOutput},
             {cNames | cMeters, true, ViewType::MeteredInput, ViewType::MeteredMasterOutput},
         })
    {
        LoadedPage(c.options);
        EXPECT_EQ(page->ShowMeters(), (c.options & cMeters) != 0) << c.options;
        EXPECT_EQ(Input(5).IsWide(), c.wide) << c.options;
        EXPECT_EQ(page->MasterStripVm().IsWide(), c.wide) << c.options;
        EXPECT_EQ(Input(5).BoxViewDescriptor().viewType, ToViewId(c.input)) << c.options;
        EXPECT_EQ(MasterView(), ToViewId(c.master)) << c.options;
    }

    // Switched on the page: every strip follows at once; off again gives back the Wide option's
    // width. The stored options are not written.
    for (const std::int32_t wide : {0, cWide})
    {
        LoadedPage(wide);
        TestSupport::PropertyLog raised(*page);
        TestSupport::PropertyLog strip(Input(20));
        page->SetShowMeters(true);
        page->SetShowMeters(true);
        EXPECT_EQ(raised.Count("ShowMeters"), 1u);
        EXPECT_EQ(strip.Count("BoxViewDescriptor"), 1u);
        EXPECT_TRUE(Input(20).IsWide());
        EXPECT_EQ(Input(20).BoxViewDescriptor().viewType, ToViewId(ViewType::MeteredInput));
        EXPECT_EQ(MasterView(), ToViewId(ViewType::MeteredMasterOutput));
        page->SetShowMeters(false);
        EXPECT_EQ(Input(20).IsWide(), wide != 0);
        EXPECT_EQ(page->MasterStripVm().IsWide(), wide != 0);
        EXPECT_EQ(Input(20).BoxViewDescriptor().viewType, ToViewId(ViewType::Input));
        EXPECT_EQ(MasterView(), ToViewId(ViewType::MasterOutput));
        EXPECT_EQ(displayOptions.options, wide);
    }
}

TEST_F(OrvikMixerPageTest, TheStripsReadTheirChannelsMeters)
{
    // Inputs 32 and 33 are microphones A and B (meters 0 and 1), 38 the first line input (6);
    // buses 38 and 39 the first line outputs (22, 23).
    Report(60, Pairings(1u << 16, 0));
    LoadedPage();
    EXPECT_TRUE(Input(32).IsStereo());
    EXPECT_EQ(Input(33).MeterIndexL(), 0u);
    EXPECT_EQ(Input(33).MeterIndexR(), 1u);
    EXPECT_FALSE(Input(38).IsStereo());
    EXPECT_EQ(Input(38).MeterIndexMono(), 6u);
    Report(60, Pairings(0, 0));
    EXPECT_FALSE(Input(33).IsStereo());
    EXPECT_EQ(Input(33).MeterIndexMono(), 1u);

    auto& master = page->MasterStripVm();
    page->BusSelectorVm().SelectBus(39);
    EXPECT_FALSE(master.IsStereo());
    EXPECT_EQ(master.MeterIndexMono(), 23u);
    Report(60, Pairings(0, 1u << 19));
    page->BusSelectorVm().SelectBus(38);
    EXPECT_TRUE(master.IsStereo());
    EXPECT_EQ(master.MeterIndexL(), 22u);
    EXPECT_EQ(master.MeterIndexR(), 23u);
    EXPECT_EQ(master.Caption(), "Out");
    page->BusSelectorVm().SelectBus(32); // a mix bus: no level controls of its own
    EXPECT_EQ(master.Caption(), "Bus");
    EXPECT_EQ(MasterView(), ToViewId(ViewType::MasterBus));
}

TEST_F(OrvikMixerPageTest, ALineOutputIsReroutedWhileItsMonitorsLineOutIsOn)
{
    Report(61, MonitorReport({0, 0, 0}, {false, true, false}));
    LoadedPage();
    auto& master = page->MasterStripVm();
    page->BusSelectorVm().SelectBus(40); // line output 3, monitor 1's
    EXPECT_TRUE(master.IsRerouted());
    EXPECT_EQ(MasterView(), ToViewId(ViewType::MasterBus));

    // The other monitors' line-outs leave it as it is (monitor A follows the page to bus 40).
    TestSupport::PropertyLog raised(master);
    Report(61, MonitorReport({40, 0, 0}, {true, true, true}));
    EXPECT_TRUE(master.IsRerouted());
    EXPECT_EQ(raised.Count("IsRerouted"), 0u);
    Report(61, MonitorReport({40, 0, 0}, {true, false, true}));
    EXPECT_FALSE(master.IsRerouted());
    EXPECT_EQ(MasterView(), ToViewId(ViewType::MasterOutput));
    page->SetShowMeters(true);
    EXPECT_EQ(MasterView(), ToViewId(ViewType::MeteredMasterOutput));

    // The user's switch sends monitor 1's line-out and shows it at once.
    Sent();
    master.SetIsRerouted(true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{26, 1, 1, 0}}));
    EXPECT_TRUE(master.IsRerouted());
    EXPECT_EQ(MasterView(), ToViewId(ViewType::MasterBus));

    // An AES3 or a Dante output is never rerouted.
    for (const std::uint32_t bus : {44u, 0u})
    {
        page->BusSelectorVm().SelectBus(bus);
        Sent();
        master.SetIsRerouted(true);
        EXPECT_TRUE(Sent().empty()) << bus;
        EXPECT_FALSE(master.IsRerouted()) << bus;
    }
}

TEST_F(OrvikMixerPageTest, EachRestoreCarriesOneBit)
{
    LoadedPage();
    page->SendRestoreDefaultPots();
    page->SendRestoreDefaultButtons();
    page->SendRestoreDefaultGains();
    page->SendRestoreDefaultMutes();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x80, 0, 0, 0, 0x10, 0, 0, 0},
                                          {0x80, 0, 0, 0, 0x80, 0, 0, 0},
                                          {0x80, 0, 0, 0, 0x00, 0x04, 0, 0},
                                          {0x80, 0, 0, 0, 0x00, 0x08, 0, 0}}));
}

TEST_F(OrvikMixerPageTest, PairingIsSentOnlyOnAChange)
{
    LoadedPage();
    auto& master = page->MasterStripVm();
    page->BusSelectorVm().SelectBus(10);
    Sent();
    master.SetIsStereo(false);
    EXPECT_TRUE(Sent().empty());
    master.SetIsStereo(true);
    EXPECT_TRUE(master.IsStereo());
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{19, 5, 1, 0}}));
    master.SetIsStereo(true);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 10u) << "the pair's new item";

    // An input strip stores nothing: both strips of the pair follow the pairing's announcement,
    // and their gains show the stereo view.
    Input(7).SetIsStereo(true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{18, 3, 1, 0}}));
    for (const std::uint32_t input : {6u, 7u})
    {
        EXPECT_TRUE(Input(input).IsStereo()) << input;
        EXPECT_EQ(Input(input).GainVm().ViewDescriptor().viewType,
                  static_cast<std::int32_t>(Family::ViewType::GainStereo))
            << input;
    }
    EXPECT_FALSE(Input(8).IsStereo());
}

TEST_F(OrvikMixerPageTest, SelectionsAReportMovedAreNotSentBack)
{
    LoadedPage();
    page->BusSelectorVm().SelectBus(10);
    Sent(); // the user's choice: monitor A listens to bus 10
    // A pairing from the device re-selects the shown bus's pair: its master strip turns stereo.
    Report(60, Pairings(1u << 2, 1u << 5));
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 10u);
    EXPECT_TRUE(page->MasterStripVm().IsStereo());
    EXPECT_TRUE(Input(4).IsStereo());
    // Monitor A's source from the device moves the page to it.
    Report(61, MonitorReport({7, 0, 0}, {false, false, false}));
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 7u);
    EXPECT_FALSE(page->MasterStripVm().IsStereo());
    EXPECT_EQ(Sent(), std::vector<Bytes>{}) << "nothing goes back to the device";
}

} // namespace

namespace
{

TEST_F(OrvikMixerPageTest, TheMonitorSectionAndTheBusSelectorFollowEachOtherAndTheRoundEnds)
{
    // Monitor B listens to bus 1, the other half of the page's first pair; A to bus 6.
    Report(61, MonitorReport({6, 1, 20}, {false, false, false}));
    Sent();
    page = std::make_unique<FunctionVm>(d.device, displayOptions, navigator);
    page->OnViewLoaded();
    d.RunUi();
    EXPECT_EQ(Sent(), std::vector<Bytes>{}) << "showing the page moves no monitor";
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 6u) << "the page shows A's source";

    auto& monitor = page->MonitorVm();
    int selections = 0;
    auto sub = page->BusSelectorVm().PropertyChanged().Subscribe([&](std::string_view) { ++selections; });
    page->BusSelectorVm().SelectBus(5);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{25, 0, 5, 0}}));
    EXPECT_EQ(selections, 1) << "the monitor's echo selects nothing again";

    monitor.SetSelectedMonitor(2);
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 20u);
    EXPECT_EQ(page->MasterStripVm().Position(), 20u);
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
    page->OnViewUnloaded();
}

} // namespace
