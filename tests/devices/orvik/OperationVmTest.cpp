// The operation page's view models over an Orvik's real device model: the main meter's source
// picker following the device's index (lists, selection, stereo), what a pick sends, the
// microphone inputs and the on-air state reaching the voices only while the page is loaded.
#include "OrvikTestSupport.h"
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/operation/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/impl/DisplayOptionsVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

namespace OrvikTests
{
namespace
{

using Devices::Orvik::ViewModels::Operation::IMeterPoint;
using Devices::Orvik::ViewModels::Operation::Impl::FunctionVm;
using Vt::Device::Types::IoDirection;
using Vt::Device::Types::IoKind;
using Mode = Vt::Device::Types::AnalogueInputMode;

// Members are destroyed in reverse order, so page, declared last, goes before the options,
// navigator and device it was built on. A new page is not loaded: a test that needs it to follow
// the device calls OnViewLoaded itself.
struct Page
{
    Page()
    {
        // The deleter does nothing because d keeps owning the device; the page must not free it
        // when its pointer goes.
        page = std::make_shared<FunctionVm>(
            std::shared_ptr<Devices::Orvik::Models::Impl::Device>(&d.device, [](auto*) {}), navigator,
            displayOptions);
    }
    Devices::Orvik::ViewModels::Operation::MeterSelectorVm& Selector() { return page->MeterSelectorVm(); }
    // Taking the commands empties the record, so a second call returns just what was sent since
    // the first. The tests that expect nothing more to be sent depend on this.
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*d.hub); }
    // The device's monitor report with this main meter index, handed to the UI thread.
    void MainMeter(std::uint8_t index)
    {
        // The index is the last of the eight bytes, after the three monitors' source and line-out
        // pairs and the test tone. MainMeter and PairInputs draw on one counter, so no two
        // neighbouring reports carry the same generation.
        d.Report(61, ++generation, {0, 0, 0, 0, 0, 0, 0, index});
        d.RunUi();
    }
    void PairInputs(std::uint32_t pairs)
    {
        // The input pairings are the first four bytes, lowest first, and the bus pairings stay
        // zero. 1u << 16 becomes {0, 0, 1, 0, 0, 0, 0, 0}. The fourth byte is fixed at zero, so
        // bits 24 and up are dropped; 48 inputs make 24 pairs.
        d.Report(60, ++generation,
                 {static_cast<std::uint8_t>(pairs), static_cast<std::uint8_t>(pairs >> 8),
                  static_cast<std::uint8_t>(pairs >> 16), 0, 0, 0, 0, 0});
        d.RunUi();
    }
    // The meters keep the order of the list, so comparing with Range checks the order as well as
    // the content.
    std::vector<std::int32_t> ListedMeters()
    {
        std::vector<std::int32_t> meters;
        for (const auto& p : Selector().Points().Items())
            meters.push_back(p->MeterIndex());
        return meters;
    }
    // Looks through the current list only: a meter of another direction or kind gives nullptr, and
    // picking nullptr sends nothing.
    std::shared_ptr<IMeterPoint> PointAt(std::int32_t meter)
    {
        for (const auto& p : Selector().Points().Items())
            if (p->MeterIndex() == meter)
                return p;
        return nullptr;
    }

    Recorder d;
    std::uint8_t generation = 0;
    TestSupport::RecordingNavigator navigator;
    std::shared_ptr<Devices::Orvik::Models::Impl::DeviceSettings> settings =
        std::make_shared<Devices::Orvik::Models::Impl::DeviceSettings>(
            std::make_shared<TestSupport::MemoryStorage>(), std::make_shared<TestSupport::PlainProtector>());
    Devices::SolvaneCommon::ViewModels::Impl::DisplayOptionsVm displayOptions{settings};
    std::shared_ptr<FunctionVm> page;
};

// Both ends are included: Range(16, 29) holds 14 meters.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> r;
    for (std::int32_t i = first; i <= last; ++i)
        r.push_back(i);
    return r;
}

TEST(OrvikOperationVmTest, TheSelectorListsTheMeteredPointsDirectionAndKindAndSelectsIt)
{
    struct Case
    {
        std::uint8_t index;
        IoDirection direction;
        IoKind kind;
        std::vector<std::int32_t> listed;
        std::string name;
    };
    // The four lists divide meters 0 to 93 into 16, 14, 32 and 32, with Dante outputs before Dante
    // inputs. The cases sit on the edges of these runs. Each index differs from the one before,
    // which the single ChannelName notification expected per case needs.
    const std::vector<Case> cases{
        {15, IoDirection::In, IoKind::Local, Range(0, 15), "Feedback input 2"},
        {16, IoDirection::Out, IoKind::Local, Range(16, 29), "Monitor 1"},
        {29, IoDirection::Out, IoKind::Local, Range(16, 29), "AES3 2"},
        {30, IoDirection::Out, IoKind::Dante, Range(30, 61), "Dante Out 1"},
        {61, IoDirection::Out, IoKind::Dante, Range(30, 61), "Dante Out 32"},
        {62, IoDirection::In, IoKind::Dante, Range(62, 93), "Dante In 1"},
        {0, IoDirection::In, IoKind::Local, Range(0, 15), "Mic input A"},
    };
    Page p;
    p.page->OnViewLoaded();
    TestSupport::PropertyLog log(p.Selector());
    for (const auto& c : cases)
    {
        // Cleared for each case so that the count below covers one report alone.
        log.names.clear();
        p.MainMeter(c.index);
        auto& selector = p.Selector();
        // The index is cast to int in the messages because a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(selector.IoDirection(), c.direction) << int(c.index);
        EXPECT_EQ(selector.IoKind(), c.kind) << int(c.index);
        EXPECT_EQ(p.ListedMeters(), c.listed) << int(c.index);
        // An assertion rather than an expectation, since the lines below dereference the point.
        ASSERT_TRUE(selector.SelectedPoint()) << int(c.index);
        EXPECT_EQ(selector.SelectedPoint()->MeterIndex(), c.index);
        EXPECT_TRUE(selector.SelectedPoint()->IsSelected());
        EXPECT_EQ(selector.ChannelName(), c.name);
        EXPECT_FALSE(selector.IsStereo()) << int(c.index);
        EXPECT_EQ(log.Count("ChannelName"), 1u) << int(c.index);
        // Exactly one point may carry the flag. Going from 16 to 29 keeps the same list, so the
        // flag must also leave the earlier point.
        for (const auto& point : selector.Points().Items())
            EXPECT_EQ(point->IsSelected(), point == selector.SelectedPoint()) << point->ChannelName();
    }
    EXPECT_TRUE(p.Sent().empty()) << "the device's index is never sent back";
}

TEST(OrvikOperationVmTest, APairShowsOnceAndItsSecondChannelLeavesTheSelectionAndMetersMono)
{
    Page p;
    p.page->OnViewLoaded();
    TestSupport::PropertyLog paired(p.Selector());
    // Bit n pairs mixer inputs 2n and 2n + 1, so bit 16 gives 32 and 33.
    p.PairInputs(1u << 16); // mixer inputs 32 and 33: microphone inputs A and B
    EXPECT_EQ(paired.Count("IsStereo"), 1u) << "the page follows the pairings";
    auto meters = Range(0, 15);
    // The pair is listed under its first channel's meter, 0, so meter 1 is the one that goes.
    meters.erase(meters.begin() + 1);
    EXPECT_EQ(p.ListedMeters(), meters);
    ASSERT_TRUE(p.Selector().SelectedPoint());
    EXPECT_EQ(p.Selector().ChannelName(), "Mic input A-B");
    EXPECT_TRUE(p.Selector().IsStereo());

    // A second log, started after the pairing, so that the exact list below holds just what the
    // change to meter 1 raises. ChannelName is absent from it because the selected point did not
    // change.
    TestSupport::PropertyLog log(p.Selector());
    p.MainMeter(1);
    EXPECT_EQ(p.Selector().ChannelName(), "Mic input A-B") << "no point of meter 1: the selection stays";
    EXPECT_TRUE(p.Selector().SelectedPoint()->IsSelected());
    EXPECT_FALSE(p.Selector().IsStereo()) << "meter 1 alone is metered, not the pair";
    EXPECT_EQ(log.names, (std::vector<std::string>{"IsStereo"}));
}

TEST(OrvikOperationVmTest, APickSendsItsMeterOnceAndTheSelectionFollowsTheDevice)
{
    Page p;
    p.page->OnViewLoaded();
    std::vector<std::int32_t> announced;
    auto sub = p.Selector().OnIndexChanged().Subscribe([&](std::int32_t i) { announced.push_back(i); });
    p.Selector().SetSelectedPoint(p.PointAt(12));
    // Command 34 carries the meter in its second byte. No report has arrived at this point, so the
    // index and name checked below come from the pick itself.
    EXPECT_EQ(p.Sent(), (std::vector<Bytes>{{34, 12, 0, 0}}));
    EXPECT_EQ(announced, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(p.page->MainMeterIndex(), 12u);
    EXPECT_EQ(p.Selector().ChannelName(), "AES3 input 1");

    p.Selector().SetSelectedPoint(p.PointAt(12));
    p.Selector().SetSelectedPoint(nullptr);
    EXPECT_TRUE(p.Sent().empty()) << "the metered point again, and none, send nothing";
    EXPECT_EQ(announced.size(), 1u);
}

TEST(OrvikOperationVmTest, AnotherListChosenByTheUserShowsTheMeteredPointOnlyWhereItIsListed)
{
    Page p;
    p.page->OnViewLoaded();
    p.MainMeter(15);
    TestSupport::PropertyLog log(p.Selector());
    // The direction stays In, so the list becomes the Dante inputs, 62 to 93. Meter 15 is not
    // among them and nothing is selected.
    p.Selector().SetIoKind(IoKind::Dante);
    EXPECT_EQ(p.ListedMeters(), Range(62, 93));
    EXPECT_FALSE(p.Selector().SelectedPoint());
    // The device still meters 15, so going back to its list selects it again without a new report.
    p.Selector().SetIoKind(IoKind::Local);
    ASSERT_TRUE(p.Selector().SelectedPoint());
    EXPECT_EQ(p.Selector().SelectedPoint()->MeterIndex(), 15);
    EXPECT_TRUE(p.Selector().SelectedPoint()->IsSelected());
    p.Selector().SetIoDirection(IoDirection::Out);
    EXPECT_EQ(p.ListedMeters(), Range(16, 29));
    EXPECT_TRUE(log.names.empty()) << "the user's list choice raises nothing";
    EXPECT_TRUE(p.Sent().empty());
}

TEST(OrvikOperationVmTest, AMainMeterIndexOutsideTheMetersChangesNothing)
{
    Page p;
    p.page->OnViewLoaded();
    // 93 is the last of the 94 meters, which makes it the highest index the page accepts. The log
    // starts after it, so only the reaction to 200 is recorded.
    p.MainMeter(93);
    TestSupport::PropertyLog log(p.Selector());
    p.MainMeter(200);
    EXPECT_EQ(p.page->MainMeterIndex(), 93u);
    EXPECT_EQ(p.Selector().ChannelName(), "Dante In 32");
    EXPECT_TRUE(log.names.empty());
}

TEST(OrvikOperationVmTest, TheSelectorFollowsTheDeviceOnlyWhileThePageIsLoaded)
{
    Page p;
    p.MainMeter(20);
    EXPECT_EQ(p.Selector().IoDirection(), IoDirection::In) << "not loaded";
    // The model has already taken index 20 although the page ignored it; Refresh reads it from
    // there. 20 is the fifth local output, counted from 16.
    p.Selector().Refresh();
    EXPECT_EQ(p.Selector().ChannelName(), "Monitor 5") << "a refresh aligns it";
    p.page->OnViewLoaded();
    p.MainMeter(40);
    EXPECT_EQ(p.Selector().ChannelName(), "Dante Out 11");
    p.page->OnViewUnloaded();
    // Meter 5 is a local input, so a page still listening would change its list as well as its
    // name.
    p.MainMeter(5);
    EXPECT_EQ(p.Selector().ChannelName(), "Dante Out 11");
}

TEST(OrvikOperationVmTest, MicReportsShowTheGainOfTheCurrentModeWhileLoaded)
{
    Page p;
    auto& voice = *p.page->Voices()[1];
    // Input B: line 10, mic 20, phantom 30 dB steps, line mode.
    const Bytes line{0, 0, 0, 0, 10, 20, 30, 0x01, 0, 0, 0, 0};
    // Each input has four bytes: line gain, mic gain, phantom gain and flags, with input B's at 4
    // to 7. The low two flag bits are the mode, 1 for line and 2 for mic, and 0x04 is the slow
    // compressor.
    p.d.Report(57, 1, line);
    p.d.RunUi();
    EXPECT_EQ(voice.GainIndex(), 0) << "not loaded";

    p.page->OnViewLoaded(); // every value is announced again
    EXPECT_EQ(voice.AnalogueInputMode(), Mode::Line);
    EXPECT_EQ(voice.GainIndex(), 10);
    p.d.Report(57, 2, {0, 0, 0, 0, 10, 20, 30, 0x02 | 0x04, 0, 0, 0, 0});
    EXPECT_EQ(voice.GainIndex(), 10) << "handed to the UI thread";
    p.d.RunUi();
    EXPECT_EQ(voice.AnalogueInputMode(), Mode::Mic);
    EXPECT_EQ(voice.GainIndex(), 20);
    EXPECT_TRUE(voice.CompressorSlow());
    // Only the mode ignores its zero: the mic gain still goes from 20 to 25 and the compressor
    // flag is cleared, both shown under the mode kept from before.
    p.d.Report(57, 3, {0, 0, 0, 0, 10, 25, 30, 0x00, 0, 0, 0, 0});
    p.d.RunUi();
    EXPECT_EQ(voice.AnalogueInputMode(), Mode::Mic) << "mode 0 changes nothing";
    EXPECT_EQ(voice.GainIndex(), 25);
    EXPECT_FALSE(voice.CompressorSlow());
    EXPECT_TRUE(p.Sent().empty()) << "a reported value is never sent";

    p.d.Report(57, 4, {0, 0, 0, 0, 10, 26, 30, 0x03, 0, 0, 0, 0});
    // The unload comes between the report and RunUi, so the update is already queued when the page
    // stops following the device.
    p.page->OnViewUnloaded();
    p.d.RunUi();
    EXPECT_EQ(voice.GainIndex(), 25) << "work queued before the unload is dropped";
    p.d.Report(57, 5, {0, 0, 0, 0, 10, 27, 30, 0x03, 0, 0, 0, 0});
    // voice refers into the page, so it must not be read after this reset.
    p.page.reset();
    p.d.RunUi(); // a page gone before its work ran is not called
}

TEST(OrvikOperationVmTest, TheOnAirStateFollowsTheStatusWhileLoaded)
{
    Page p;
    p.d.Status(StatusPayload(1u << 2));
    p.d.RunUi();
    EXPECT_FALSE(p.page->OnAir());
    p.page->OnViewLoaded();
    p.d.Status(StatusPayload(1u << 2)); // read whole after the load: announced though unchanged
    p.d.RunUi();
    EXPECT_TRUE(p.page->OnAir());
    // Clearing bit 2 while loaded takes the page off air, so the state follows the bit both ways.
    p.d.Status(StatusPayload(0));
    p.d.RunUi();
    EXPECT_FALSE(p.page->OnAir());
}

TEST(OrvikOperationVmTest, TheMeterSelectorAreaOpensAndCloses)
{
    Page p;
    TestSupport::PropertyLog log(*p.page);
    EXPECT_EQ(p.page->MeterSelectorViewDescriptor().viewType, 0);
    p.page->MeterSelectorClick();
    EXPECT_EQ(p.page->MeterSelectorViewDescriptor().viewType, 1020);
    // The area's view model is the page itself. The page is cast to the interface through
    // FunctionVm so that both sides compare the same base's address.
    EXPECT_EQ(p.page->MeterSelectorViewDescriptor().viewModel,
              static_cast<Vt::Lib::INotifyPropertyChanged*>(static_cast<FunctionVm*>(p.page.get())));
    p.page->MeterSelectorClick();
    EXPECT_EQ(p.page->MeterSelectorViewDescriptor().viewType, 0);
    // One notification per click, opening and closing.
    EXPECT_EQ(log.Count("MeterSelectorViewDescriptor"), 2u);
}

TEST(OrvikOperationVmTest, ClustersDriveTheOrviksPotsAndPassLabelsAsTheyAre)
{
    Page p;
    // Voices have eight clusters each, so cluster 7 of voice 2 is pot and button 2 * 8 + 7 = 23,
    // the number in the commands below.
    auto& cluster = *p.page->Voices()[2]->Clusters()[7];
    EXPECT_EQ(cluster.Id(), "C8");
    cluster.SetVolume(151);
    cluster.SetIsButtonPressed(true);
    cluster.SetLabel("Producer");
    const auto sent = p.Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Bytes{8, 23, 151, 0}));
    EXPECT_EQ(sent[1], (Bytes{10, 23, 1, 0}));
    // The label's text follows four leading bytes; all eight letters must arrive unshortened.
    EXPECT_EQ(Bytes(sent[2].begin() + 4, sent[2].begin() + 12),
              (Bytes{'P', 'r', 'o', 'd', 'u', 'c', 'e', 'r'}));
}

} // namespace
} // namespace OrvikTests
