// The Solvane's "Audio Mixer" page view models over the real device model: its strips, the bus
// and input selectors, the filtered view, the master strip, the unit map and the restores, with
// the device's reports framed by hand and their UI work run by the test.
#include "SolvaneTestSupport.h"
#include "devices/solvane/viewmodels/mixer/impl/FunctionVm.h"
#include "devices/solvanecommon/models/impl/DirectGain.h"
#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "devices/solvanecommon/viewmodels/ViewType.h"
#include "support/RecordingNavigator.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace SolvaneTests;
using Devices::Solvane::ViewModels::Mixer::Impl::FunctionVm;
using Devices::SolvaneCommon::ViewModels::DisplayOptions;
using Devices::SolvaneCommon::ViewModels::ViewType;
using Devices::SolvaneCommon::ViewModels::Mixer::IBasicStripVm;
using Devices::SolvaneCommon::ViewModels::Mixer::IBusItemVm;
using Devices::SolvaneCommon::ViewModels::Mixer::IInputItemVm;
using Devices::SolvaneCommon::ViewModels::Mixer::Impl::BusStripVm;
using Vt::Device::Types::ChannelPairing;

// The property names a view model raised.
struct Raised
{
    // The callback captures this, so a Raised must stay where it was built: a copied or moved one
    // would leave the subscription writing into the old object. It records from construction on,
    // so the tests build it after the setup whose raises they don't want counted.
    explicit Raised(const Vt::Lib::INotifyPropertyChanged& vm)
        : sub(vm.PropertyChanged().Subscribe([this](std::string_view n) { names.emplace_back(n); }))
    {
    }
    int Count(std::string_view name) const
    {
        int n = 0;
        for (const auto& raised : names)
            n += raised == name ? 1 : 0;
        return n;
    }
    // Declared before the subscription, so it exists when the callback is set up and is destroyed
    // only after the subscription has ended.
    std::vector<std::string> names;
    Vt::Lib::Subscription sub;
};

class MixerPageTest : public testing::Test
{
protected:
    // A page made after the device reported its mixer (the strips take their controllers then).
    FunctionVm& Page(const MixerBody& mixer = MixerBody(), std::int32_t options = 0)
    {
        // The report goes in as generation 1 and Take runs the UI work it queued, both before the
        // page is built. A pot report queued earlier by the test is run by the same Take.
        d.Report(11, 1, mixer.bytes);
        d.Take();
        displayOptions.options = options;
        // A second call builds the new page first and then destroys the old one, so a reference to
        // a strip or selector of the earlier page dangles afterwards.
        page = std::make_unique<FunctionVm>(d.device, displayOptions, navigator);
        return *page;
    }
    FunctionVm& LoadedPage(const MixerBody& mixer = MixerBody(), std::int32_t options = 0)
    {
        Page(mixer, options).OnViewLoaded();
        return *page;
    }
    void Mixer(const MixerBody& mixer)
    {
        // The first call sends generation 2, after Page's 1. A body describes the whole mixer, so
        // whatever a test leaves out returns to its default: a later MixerBody() without pairs
        // splits every pair joined before.
        d.Report(11, ++m_generation, mixer.bytes);
        d.Take();
    }
    // Input strip n, displayed or not.
    BusStripVm& Any(std::uint32_t input)
    {
        // The interface's Strips() holds just the displayed strips, hence the cast to the
        // implementation and its AllStrips(), which can be indexed by input whatever the filter or
        // the selection. The cast throws if the page holds another type.
        return *dynamic_cast<Devices::SolvaneCommon::ViewModels::Mixer::Impl::BusVm&>(page->MixerBusVm())
                    .AllStrips()
                    .at(input);
    }
    std::vector<std::uint32_t> Shown() const
    {
        // Positions are collected in display order, so the comparisons in the tests check the
        // order of the strips as well as which ones are there.
        std::vector<std::uint32_t> shown;
        for (const auto* strip : page->MixerBusVm().Strips().Items())
            shown.push_back(strip->Position());
        return shown;
    }
    std::vector<std::uint32_t> Buses() const
    {
        std::vector<std::uint32_t> buses;
        for (const auto& bus : page->BusSelectorVm().Buses().Items())
            buses.push_back(bus->BusNum());
        return buses;
    }
    std::vector<std::uint32_t> Inputs(bool selectedOnly = false) const
    {
        std::vector<std::uint32_t> inputs;
        for (const auto& input : page->InputSelectorVm().Inputs().Items())
            if (!selectedOnly || input->IsSelected())
                inputs.push_back(input->Index());
        return inputs;
    }
    Recorder d;
    FakeDisplayOptions displayOptions;
    TestSupport::RecordingNavigator navigator;
    // The page is built on the device, the options and the navigator, so it is declared after them
    // and destroyed before them.
    std::unique_ptr<FunctionVm> page;

private:
    std::uint8_t m_generation = 1;
};

std::vector<std::uint32_t> Range(std::uint32_t from, std::uint32_t to)
{
    // The end is excluded: Range(0, 32) gives 0 to 31, and a from that is not below to gives an
    // empty list.
    std::vector<std::uint32_t> v;
    for (std::uint32_t i = from; i < to; ++i)
        v.push_back(i);
    return v;
}

TEST_F(MixerPageTest, StripNamesAndWidthsFollowTheChannelNamesOption)
{
    struct Case
    {
        std::int32_t options;
        bool wide;
        bool channelNames;
    };
    const auto wide = Devices::SolvaneCommon::ViewModels::Bits(DisplayOptions::Wide);
    const auto names = Devices::SolvaneCommon::ViewModels::Bits(DisplayOptions::ChannelNames);
    // Either option makes the strips wide, but ChannelNames alone decides the text: the third row
    // is wide without the Wide bit.
    for (const Case& c : std::vector<Case>{
             {0, false, false}, {wide, true, false}, {names, true, true}, {wide | names, true, true}})
    {
        Page(MixerBody(), c.options);
        const auto& info = d.State().InputInfos().Item(7);
        auto& strip = Any(7);
        EXPECT_EQ(strip.IsWide(), c.wide) << c.options;
        EXPECT_EQ(page->ShowChannelNames(), c.channelNames) << c.options;
        // With names on, the caption already is the channel name and the tooltip is empty. With
        // names off, the caption is the type name, a space and the id, and the tooltip carries the
        // channel name.
        if (c.channelNames)
        {
            EXPECT_EQ(strip.Name(), info.Name()) << c.options;
            EXPECT_EQ(strip.Tooltip(), "") << c.options;
        }
        else
        {
            EXPECT_EQ(strip.Name(), info.TypeName() + " " + info.Id()) << c.options;
            EXPECT_EQ(strip.Tooltip(), info.Name()) << c.options;
        }
    }

    // Turned on from the page: every strip follows, once; the stored options keep theirs.
    Page();
    page->OnViewLoaded();
    Raised raised(*page);
    Raised strip(Any(20));
    page->SetShowChannelNames(true);
    page->SetShowChannelNames(true);
    EXPECT_EQ(raised.Count("ShowChannelNames"), 1);
    EXPECT_EQ(strip.Count("IsWide"), 1);
    EXPECT_TRUE(Any(20).IsWide());
    EXPECT_EQ(displayOptions.options, 0);
    // A change of the stored options reaches a loaded page; a change of Wide alone raises no
    // "ShowChannelNames".
    displayOptions.Set(names | wide);
    // The page already shows names from its own switch, so storing the names bit as well changes
    // nothing there and the count stays 1.
    EXPECT_EQ(raised.Count("ShowChannelNames"), 1);
    displayOptions.Set(wide);
    // Dropping the names bit turns the property from true to false, the second raise. The strips
    // stay wide because the Wide bit is still set.
    EXPECT_EQ(raised.Count("ShowChannelNames"), 2);
    EXPECT_TRUE(Any(20).IsWide());
    page->OnViewUnloaded();
    displayOptions.Set(0);
    EXPECT_TRUE(Any(20).IsWide()) << "an unloaded page does not follow";
}

TEST_F(MixerPageTest, TheGainViewFollowsTheControllerAndThePairing)
{
    // Input pair 6 (inputs 12, 13) stereo, bus pair 3 (buses 6, 7) stereo; pot 5 drives input 1
    // into bus 0.
    struct Case
    {
        std::uint32_t bus;
        std::uint32_t input;
        ViewType view;
    };
    // Stereo on either side is enough for the stereo gain view. A pot shows its own view only on
    // the bus it is assigned to, so input 1 changes view between the last two rows.
    const std::vector<Case> cases{
        {0, 2, ViewType::GainMono},    // mono input, mono bus
        {0, 12, ViewType::GainStereo}, // stereo input, mono bus
        {6, 2, ViewType::GainStereo},  // mono input, stereo bus
        {6, 12, ViewType::GainStereo}, // stereo input, stereo bus
        {0, 1, ViewType::PotMono},     // a pot
        {6, 1, ViewType::GainStereo},  // the pot drives bus 0 only
    };
    // One byte per assignment, with the bus nodes at 32 * bus + input, so index 1 is input 1 on
    // bus 0 and the value 5 is the pot.
    Bytes pots(1048, 0);
    pots[1] = 5;
    // Only queued here; the Take inside LoadedPage runs its UI work before the page and its strips
    // are made.
    d.Report(6, 1, pots);
    LoadedPage(MixerBody().InputPairs(1u << 6).BusPairs(1u << 3));
    for (const Case& c : cases)
    {
        page->BusSelectorVm().SelectBus(c.bus);
        EXPECT_EQ(Any(c.input).GainVm().ViewDescriptor().viewType, static_cast<std::int32_t>(c.view))
            << "bus " << c.bus << ", input " << c.input;
    }
    // The master strip of bus 20, a Dante output without a level, is fixed; the mutes of the
    // nodes are direct, the output's fixed.
    page->BusSelectorVm().SelectBus(20);
    auto& master = page->MasterStripVm();
    EXPECT_EQ(master.GainVm().ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::GainFixed));
    EXPECT_EQ(master.MuteVm().ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::MuterFixed));
    EXPECT_EQ(Any(2).MuteVm().ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::Muter));
    EXPECT_EQ(master.Position(), 20u);
    EXPECT_EQ(master.StripType(), Vt::Device::Types::StripType::MasterOutput);

    // A controller turned fixed shows the fixed view, whatever the pairing.
    page->BusSelectorVm().SelectBus(6);
    auto* controller =
        dynamic_cast<Devices::SolvaneCommon::Models::Impl::DirectGain*>(Any(2).GainVm().Controller());
    ASSERT_NE(controller, nullptr);
    Raised raised(Any(2).GainVm());
    controller->SetIsFixed(true);
    EXPECT_EQ(Any(2).GainVm().ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::GainFixed));
    EXPECT_EQ(raised.Count("ViewDescriptor"), 1);
    // Once released, the view is chosen from the pairing again: input 2 is mono, but bus 6 is
    // stereo, so the stereo view returns.
    controller->SetIsFixed(false);
    EXPECT_EQ(Any(2).GainVm().ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::GainStereo));
}

TEST_F(MixerPageTest, TheBusListFollowsThePairingsAndMovesTheSelection)
{
    LoadedPage();
    EXPECT_EQ(Buses(), Range(0, 32));
    ASSERT_TRUE(page->BusSelectorVm().SelectedBus());
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 0u) << "the first bus at load";

    // Bus 7 is the right half of pair 3, so the join that follows removes the very entry that is
    // selected.
    page->BusSelectorVm().SelectBus(7);
    EXPECT_EQ(page->MasterStripVm().Position(), 7u);
    // Bit n of a pair mask covers channels 2n and 2n + 1: bit 3 joins buses 6 and 7 under the
    // entry of bus 6.
    Mixer(MixerBody().BusPairs(1u << 3));
    std::vector<std::uint32_t> expected = Range(0, 32);
    expected.erase(expected.begin() + 7);
    EXPECT_EQ(Buses(), expected);
    ASSERT_TRUE(page->BusSelectorVm().SelectedBus());
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 6u);
    EXPECT_TRUE(page->BusSelectorVm().SelectedBus()->IsSelected());
    EXPECT_EQ(page->MasterStripVm().Position(), 6u) << "the page switched to bus 6";
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->Pairing(), ChannelPairing::Stereo);

    // The right bus of a stereo pair has no entry: the selection is cleared, nothing else.
    const auto six = page->BusSelectorVm().SelectedBus();
    page->BusSelectorVm().SelectBus(7);
    EXPECT_FALSE(page->BusSelectorVm().SelectedBus());
    EXPECT_FALSE(six->IsSelected());
    EXPECT_EQ(page->MasterStripVm().Position(), 6u);

    // Bus pair 6 has no stereo entry on this device: it stays two entries.
    page->BusSelectorVm().SelectBus(13);
    // Bit 3 is repeated to keep pair 3 joined, as a body replaces the whole pairing. Pair 6
    // removes no entry, yet the selection moves from 13 to its left bus 12.
    Mixer(MixerBody().BusPairs((1u << 3) | (1u << 6)));
    EXPECT_EQ(Buses(), expected);
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 12u);

    // Split again: 6 and 7 come back, the selection stays where it is.
    Mixer(MixerBody().BusPairs(1u << 6));
    EXPECT_EQ(Buses(), Range(0, 32));
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 12u);
}

TEST_F(MixerPageTest, JoinedAndSplitInputsKeepTheirSelectionOnTheLeftInput)
{
    LoadedPage();
    page->SetIsFilteredView(false);
    EXPECT_EQ(Inputs(), Range(0, 32));
    EXPECT_TRUE(Shown().empty()) << "nothing passes audio";

    // Only the right one selected: joining hides it and shows the left one.
    page->InputSelectorVm().Select(13);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{13}));
    Mixer(MixerBody().InputPairs(1u << 6));
    std::vector<std::uint32_t> expected = Range(0, 32);
    expected.erase(expected.begin() + 13);
    EXPECT_EQ(Inputs(), expected);
    EXPECT_EQ(Inputs(true), (std::vector<std::uint32_t>{12}));
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{12}));
    EXPECT_FALSE(Any(13).IsDisplayed());
    EXPECT_EQ(Any(12).GainVm().Pairing(), ChannelPairing::Stereo) << "the strip follows the pairing";

    // Split: 12 stays selected and shown, 13 comes back unselected.
    Mixer(MixerBody());
    EXPECT_EQ(Inputs(), Range(0, 32));
    EXPECT_EQ(Inputs(true), (std::vector<std::uint32_t>{12}));
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{12}));
    EXPECT_EQ(Any(12).GainVm().Pairing(), ChannelPairing::Mono);

    // Input pair 3 has no stereo entry: two entries, as the infos give them.
    Mixer(MixerBody().InputPairs(1u << 3));
    EXPECT_EQ(Inputs(), Range(0, 32));
}

TEST_F(MixerPageTest, TheFilteredViewShowsTheStripsThatPassAudioOnTheCurrentBus)
{
    // Bus 0: inputs 2 and 5 up, input 5 muted; bus 1: input 4 up.
    LoadedPage(MixerBody().Node(2, 0, 10).Node(5, 0, 12).BusMute(0, 5).Node(4, 1, 3));
    // Node takes the input and then the bus, BusMute the bus and then the input. Input 5 has level
    // 12 but its bus 0 mute is set, and input 4 has a level on bus 1 alone, which leaves input 2.
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(Inputs(true), (std::vector<std::uint32_t>{2}));
    // Changing the bus runs the filter again: input 2 has no level on bus 1 and leaves, input 4
    // has level 3 there and enters.
    page->BusSelectorVm().SelectBus(1);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{4}));

    // Off: the selection stays and follows the user; on again: filtered at once.
    page->SetIsFilteredView(false);
    page->InputSelectorVm().Select(9);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{4, 9}));
    page->SetIsFilteredView(true);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{4}));

    // Selecting the current bus again re-runs nothing.
    page->InputSelectorVm().Select(9);
    page->BusSelectorVm().SelectBus(1);
    // A filter run would have dropped input 9, which has no level on bus 1.
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{4, 9}));

    // An applied preset re-runs it.
    d.Status(StatusPayload(StatusBlock(false), {7}));
    d.Take();
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{4}));
}

TEST_F(MixerPageTest, HighlightSettingsAndCloseGoThroughThePage)
{
    // Both inputs need a level on bus 0, since the filtered page displays no strip without one and
    // hidden strips ignore taps.
    LoadedPage(MixerBody().Node(2, 0, 10).Node(3, 0, 10));
    auto& two = Any(2);
    auto& three = Any(3);
    Any(9).Tapped();
    EXPECT_FALSE(Any(9).IsHighlit()) << "a hidden strip ignores taps";

    two.SettingsClicked();
    EXPECT_TRUE(two.IsHighlit());
    EXPECT_TRUE(two.IsSettingsOpen());
    EXPECT_TRUE(two.IsExpanded());
    EXPECT_EQ(two.BoxViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::Settings));

    three.Tapped();
    EXPECT_FALSE(two.IsHighlit());
    EXPECT_FALSE(two.IsSettingsOpen()) << "another highlight closes the settings";
    EXPECT_EQ(two.BoxViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::Operation));
    EXPECT_TRUE(three.IsHighlit());
    EXPECT_TRUE(page->SolvaneUnitMapVm().Inputs()[2]) << "input 3 is on socket 2";

    three.Close();
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(Inputs(true), (std::vector<std::uint32_t>{2}));
    EXPECT_FALSE(three.IsHighlit());
    EXPECT_EQ(page->SolvaneUnitMapVm().Inputs(), std::vector<bool>(11, false)) << "no strip highlighted";
}

TEST_F(MixerPageTest, ADanteBusTakesTheMasterStripsSettingsAndLightsTheDanteSocket)
{
    LoadedPage();
    auto& master = page->MasterStripVm();
    // Bus 0 is a local output whose strip has settings. They are opened first so that the move to
    // bus 13 has something to take away.
    EXPECT_TRUE(master.HasSettings());
    master.SettingsClicked();
    EXPECT_TRUE(master.IsExpanded());
    Raised outputs(page->SolvaneUnitMapVm());
    page->BusSelectorVm().SelectBus(1);
    EXPECT_EQ(outputs.Count("Outputs"), 0) << "buses 0 and 1 share socket 0";
    page->BusSelectorVm().SelectBus(13);
    EXPECT_FALSE(master.HasSettings());
    EXPECT_FALSE(master.IsExpanded());
    EXPECT_EQ(master.BoxViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::Operation));
    // Two changes of bus but one raise, because only the second moved the light, from socket 0 to
    // the last of the ten, index 9.
    EXPECT_EQ(outputs.Count("Outputs"), 1);
    std::vector<bool> dante(10, false);
    dante[9] = true;
    EXPECT_EQ(page->SolvaneUnitMapVm().Outputs(), dante);
    EXPECT_EQ(page->MixerBusVm().Caption(), "Output Bus: " + d.State().BusInfos().Item(13).TypeName() + " " +
                                                d.State().BusInfos().Item(13).Id());
}

TEST_F(MixerPageTest, TheUnitMapLightsTheSocketOfTheHighlightedInput)
{
    LoadedPage(MixerBody().Node(0, 0, 1).Node(1, 0, 1).Node(11, 0, 1).Node(30, 0, 1));
    Raised inputs(page->SolvaneUnitMapVm());
    std::vector<bool> lit(11, false);
    Any(0).Tapped();
    lit[0] = true;
    EXPECT_EQ(page->SolvaneUnitMapVm().Inputs(), lit);
    Any(1).Tapped();
    EXPECT_EQ(inputs.Count("Inputs"), 1) << "inputs 0 and 1 share socket 0";
    Any(11).Tapped();
    lit = std::vector<bool>(11, false);
    lit[10] = true;
    EXPECT_EQ(page->SolvaneUnitMapVm().Inputs(), lit);
    Any(30).Tapped();
    // The four taps light sockets 0, 0, 10 and 10, which makes two changes.
    EXPECT_EQ(inputs.Count("Inputs"), 2) << "every Dante input lights socket 10";

    // The master strip: no input socket, and its controllers' assignments.
    std::vector<std::uint32_t> pots;
    // Subscribed after the input taps, so the list holds only what the master strip announces. The
    // vector is declared first because the callback writes to it by reference.
    auto sub = page->UnitMapVm().OnPotSelected().Subscribe([&](std::uint32_t p) { pots.push_back(p); });
    page->MasterStripVm().Tapped();
    EXPECT_EQ(page->SolvaneUnitMapVm().Inputs(), std::vector<bool>(11, false));
    // No pot is assigned in this test, and that is announced too, as pot 0.
    EXPECT_EQ(pots, (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(page->UnitMapVm().SelectedStrip(), &page->MasterStripVm());
}

TEST_F(MixerPageTest, EachRestoreSendsOnePartsBit)
{
    Page();
    page->SendRestoreDefaultGains();
    page->SendRestoreDefaultPotAssignments();
    page->SendRestoreDefaultButtonAssignments();
    // The commands come back in the order sent and differ in a single bit: 4 in byte 5, then 16
    // and 128 in byte 4, counting from 0.
    EXPECT_EQ(TestSupport::TakeCommands(*d.hub),
              (std::vector<Bytes>{
                  {0x80, 0, 0, 0, 0, 4, 0, 0}, {0x80, 0, 0, 0, 16, 0, 0, 0}, {0x80, 0, 0, 0, 128, 0, 0, 0}}));
}

TEST_F(MixerPageTest, ALoadFetchesEveryReportAgainAndASecondLoadHoldsOneSetOfItems)
{
    d.ConfirmReports();
    d.Status(StatusPayload(StatusBlock(false)));
    d.Take();
    // Without this starting point the later check that something is missing would prove nothing.
    ASSERT_TRUE(d.missing.empty());
    LoadedPage(MixerBody().Node(2, 0, 10));
    d.Status(StatusPayload(StatusBlock(false)));
    d.Take();
    EXPECT_FALSE(d.missing.empty()) << "the status cache was invalidated";

    page->BusSelectorVm().SelectBus(5);
    page->InputSelectorVm().Select(8);
    page->OnViewUnloaded();
    page->OnViewLoaded();
    // A second load that added its items to those of the first would list 64 buses here.
    EXPECT_EQ(Buses(), Range(0, 32));
    EXPECT_EQ(Inputs(), Range(0, 32));
    EXPECT_EQ(page->BusSelectorVm().SelectedBus()->BusNum(), 0u);
    int selected = 0;
    for (const auto& bus : page->BusSelectorVm().Buses().Items())
        selected += bus->IsSelected() ? 1 : 0;
    // The count catches an item that stayed selected from bus 5 next to the new selection of bus
    // 0.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(Inputs(true), Shown()) << "the strips shown match the selection";
    EXPECT_FALSE(Any(8).IsDisplayed());
    page->OnViewUnloaded();
}

} // namespace
