// The operation page's view models over a speaker's state model: strips, mix selection, the
// properties each code changes, the presentation by sample rate, the speaker group text, the
// control view model's temperature and the knobs' texts.
#include "SpeakerTestSupport.h"
#include "devices/corlaspeakers/viewmodels/ViewType.h"
#include "devices/corlaspeakers/viewmodels/impl/ControlVm.h"
#include "devices/corlaspeakers/viewmodels/impl/FunctionVmFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace CorlaTests;
using namespace TestSupport;
using Devices::CorlaSpeakers::ViewModels::ViewType;
using Devices::CorlaSpeakers::ViewModels::Operation::IChannelVm;
using Devices::CorlaSpeakers::ViewModels::Operation::IInputChannelVm;
using Devices::CorlaSpeakers::ViewModels::Operation::IOutputVm;
using Page = Devices::CorlaSpeakers::ViewModels::Operation::Impl::FunctionVm;
using Strings = std::vector<std::string>;

// The framework's unit report (type 1) with a sample rate.
Bytes UnitReport(std::uint32_t sampleRate)
{
    // Sixteen bytes, zero but for the rate in the first four, lowest byte first: 48000 is 0xBB80
    // and is stored as 80 BB 00 00.
    Bytes b(16, 0);
    PutLe(b, 0, sampleRate, 4);
    return b;
}

// The member order matters: the page is built from the speaker's device and the navigator, so both
// are declared before it and are destroyed after it.
struct Panel
{
    explicit Panel(const SpeakerModel& model) : speaker(model), page(speaker.device, navigator) {}

    Speaker speaker;
    RecordingNavigator navigator;
    Page page;
};

TEST(CorlaOperationVmTest, TheStripsAndWhatTheyShow)
{
    Panel panel(Devices::CorlaB::DeviceDefs::Model);
    auto& page = panel.page;
    ASSERT_EQ(page.InputChannelVms().size(), 4u);
    ASSERT_EQ(page.MixChannelVms().size(), 3u);
    const Strings labels{"CH 1", "CH 2", "CH 3", "CH 4"};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(page.InputChannelVms()[i]->Label(), labels[i]);
        // Meters run on through the strips in order: 0 to 3 for the inputs, 4 to 6 for the mixes
        // and 7 for the output, which makes the 8 captured below.
        EXPECT_EQ(page.InputChannelVms()[i]->MeterIndex(), static_cast<std::int32_t>(i));
        EXPECT_EQ(page.InputChannelVms()[i]->SettingsViewType(), ViewType::InputSettings);
    }
    const Strings mixes{"1-2", "3-4", "1-4"};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(page.MixChannelVms()[i]->Label(), mixes[i]);
        EXPECT_EQ(page.MixChannelVms()[i]->MeterIndex(), static_cast<std::int32_t>(4 + i));
        EXPECT_EQ(page.MixChannelVms()[i]->SettingsViewType(), ViewType::MixSettings);
    }
    EXPECT_EQ(page.MasterChannelVm().Label(), "Out");
    EXPECT_EQ(page.MasterChannelVm().MeterIndex(), 7);
    EXPECT_EQ(page.MasterChannelVm().SettingsViewType(), ViewType::OutputSettings);
    EXPECT_TRUE(page.Caption().empty());
    EXPECT_EQ(page.GetMeterIndex(5), 5);
    EXPECT_EQ(page.CaptureMeters().size(), 8u);
}

TEST(CorlaOperationVmTest, MixSelectionSendsOnlyANewSelectionAndAReportMovesItBetweenTwoStrips)
{
    for (const auto& model : cModels)
    {
        Panel panel(model.model);
        auto& page = panel.page;
        auto& speaker = panel.speaker;
        page.OnViewLoaded();
        speaker.Report(1, ReportBytes().At(27, 5).bytes); // 1-2 selected
        ASSERT_TRUE(page.MixChannelVms()[0]->IsSelected()) << model.name;
        // Throws away whatever has been sent so far, so that the next check sees just the effect
        // of the selections.
        speaker.TakeCommands();

        // The selected strip selected again, or one deselected: nothing sent.
        page.MixChannelVms()[0]->SetIsSelected(true);
        page.MixChannelVms()[1]->SetIsSelected(false);
        EXPECT_TRUE(speaker.TakeCommands().empty()) << model.name;

        // The logs follow the order of the strips, inputs first: index 1 is CH 2 and index 4 is
        // the first mix, 1-2. The check after the report relies on this.
        std::vector<std::unique_ptr<PropertyLog>> logs;
        for (const auto& strip : page.InputChannelVms())
            logs.push_back(std::make_unique<PropertyLog>(*strip));
        for (const auto& strip : page.MixChannelVms())
            logs.push_back(std::make_unique<PropertyLog>(*strip));
        // The speaker moves the selection to CH 2: the old and the new strip are told.
        speaker.Report(2, ReportBytes().At(27, 2).bytes);
        for (std::size_t i = 0; i < logs.size(); ++i)
        {
            // Strips that neither lose nor gain the selection must stay silent, so their logs are
            // compared with an empty list.
            const bool touched = i == 1 || i == 4;
            EXPECT_EQ(logs[i]->names, touched ? Strings{IChannelVm::cIsSelectedProperty} : Strings{})
                << model.name << " strip " << i;
        }
        EXPECT_TRUE(page.InputChannelVms()[1]->IsSelected());
        EXPECT_FALSE(page.MixChannelVms()[0]->IsSelected());

        // A user's selection: sent at once, the old strip is told.
        logs[1]->names.clear();
        page.MixChannelVms()[2]->SetIsSelected(true);
        EXPECT_EQ(speaker.TakeCommands(), (std::vector<Bytes>{{5, 7, 0, 0}}));
        // The old strip hears of it straight from the local change: no report has come in since
        // the selection was sent.
        EXPECT_EQ(logs[1]->names, Strings{IChannelVm::cIsSelectedProperty});
        EXPECT_FALSE(page.InputChannelVms()[1]->IsSelected());
        page.OnViewUnloaded();
    }
}

// A strip's own selected flag and the speaker's selected mix are separate. Deselecting clears the
// flag alone; whether a selection is sent depends on whether the speaker's number would change.
TEST(CorlaOperationVmTest, DeselectingTheSelectedMixSendsNothingAndIsKept)
{
    for (const auto& model : cModels)
    {
        Panel panel(model.model);
        auto& page = panel.page;
        auto& speaker = panel.speaker;
        page.OnViewLoaded();
        speaker.Report(1, ReportBytes().At(27, 6).bytes); // 3-4 selected
        auto& mix34 = *page.MixChannelVms()[1];
        ASSERT_TRUE(mix34.IsSelected()) << model.name;
        speaker.TakeCommands();

        PropertyLog log(mix34);
        mix34.SetIsSelected(false);
        EXPECT_TRUE(speaker.TakeCommands().empty()) << model.name << ": a deselection is never sent";
        EXPECT_FALSE(mix34.IsSelected()) << model.name;
        // The strip does not announce a change made through its own setter here, as the caller
        // already knows it.
        EXPECT_TRUE(log.names.empty()) << model.name;

        // Chosen again: the speaker still plays it, so nothing goes out either.
        mix34.SetIsSelected(true);
        // The state still holds mix 6, so choosing 3-4 again is no change to the speaker, although
        // the strip's own flag did change.
        EXPECT_TRUE(speaker.TakeCommands().empty()) << model.name;
        EXPECT_TRUE(mix34.IsSelected()) << model.name;

        // Hidden, the strip misses the speaker's move to 1-2; a deselection of it then must not
        // take the speaker back to 3-4.
        page.OnViewUnloaded();
        speaker.Report(2, ReportBytes().At(27, 5).bytes);
        // The hidden strip still believes it is selected, so this is a real change of its flag.
        // The state must keep the 5 that was reported meanwhile.
        mix34.SetIsSelected(false);
        EXPECT_TRUE(speaker.TakeCommands().empty()) << model.name;
        EXPECT_EQ(speaker.device->DeviceState().ChannelsState().SelectedMix(), 5) << model.name;
    }
}

TEST(CorlaOperationVmTest, EachCodeChangesItsStripsProperties)
{
    Panel panel(Devices::Corla::DeviceDefs::Model);
    auto& page = panel.page;
    auto& speaker = panel.speaker;
    page.OnViewLoaded();
    // The logs are made after loading, because loading announces values of its own and would fill
    // them.
    PropertyLog input(*page.InputChannelVms()[2]);
    PropertyLog mix(*page.MixChannelVms()[1]);
    PropertyLog output(page.MasterChannelVm());
    PropertyLog pageLog(page);

    // Trims start at byte 12 and delays at 16, so 14 and 18 belong to CH 3. The filters are bits
    // by channel index, 0x04 being bit 2, and the mix enables are bits by mix number, 0x40 being
    // bit 6 for 3-4. Byte 23 is the volume limit and 31 the group.
    speaker.Report(1,
                   ReportBytes().At(14, 0x08).At(18, 20).At(29, 0x04).At(28, 0x40).At(23, 2).At(31, 3).bytes);
    // The comparison includes the order, and also shows that values the report left alone are not
    // announced.
    EXPECT_EQ(input.names, (Strings{IInputChannelVm::cTrimProperty, IInputChannelVm::cDelayProperty,
                                    IInputChannelVm::cFilterEnabledProperty}));
    // The signed byte 0x08 becomes index 8 + 64 = 72.
    EXPECT_EQ(page.InputChannelVms()[2]->Trim(), 72);
    EXPECT_EQ(page.InputChannelVms()[2]->Delay(), 20);
    EXPECT_TRUE(page.InputChannelVms()[2]->FilterEnabled());
    EXPECT_EQ(mix.names, Strings{IChannelVm::cIsEnabledProperty});
    EXPECT_TRUE(page.MixChannelVms()[1]->IsEnabled());
    EXPECT_EQ(output.names, Strings{IOutputVm::cVolumeLimitIndexProperty});
    EXPECT_EQ(page.MasterChannelVm().VolumeLimitIndex(), 2);
    EXPECT_EQ(pageLog.names, Strings{Page::cSpeakerGroupProperty});
    EXPECT_EQ(page.SpeakerGroup(), "Group 3");

    // The user's changes show at once, as the same properties.
    input.names.clear();
    output.names.clear();
    page.InputChannelVms()[2]->OnTrimChanged(10);
    page.InputChannelVms()[2]->SetDelay(40);
    page.InputChannelVms()[2]->SetFilterEnabled(false);
    page.MasterChannelVm().OnVolumeChanged(64);
    page.MasterChannelVm().SetMinVolumeIndex(5);
    page.MasterChannelVm().SetVolumeBoostIndex(-1); // nothing selected: nothing sent
    EXPECT_EQ(input.names, (Strings{IInputChannelVm::cTrimProperty, IInputChannelVm::cDelayProperty,
                                    IInputChannelVm::cFilterEnabledProperty}));
    EXPECT_EQ(output.names, (Strings{IOutputVm::cVolumeProperty, IOutputVm::cMinVolumeIndexProperty}));
    // Commands leave in the order of the calls. Trim index 10 is sent as 10 - 64 = -54, which is
    // 0xCA. Nothing follows the minimum volume, since a list index of -1 is dropped.
    EXPECT_EQ(
        speaker.TakeCommands(),
        (std::vector<Bytes>{{8, 2, 0xCA, 0}, {7, 2, 40, 0}, {9, 2, 0, 0}, {14, 64, 0, 0}, {15, 5, 0, 0}}));
    EXPECT_EQ(page.MasterChannelVm().Volume(), 64);

    // Enabling a mix sends it; a hidden page hears nothing.
    page.MixChannelVms()[0]->SetIsEnabled(true);
    // The mix goes by its number here, 5 for 1-2, not by its place in the list of strips.
    EXPECT_EQ(speaker.TakeCommands(), (std::vector<Bytes>{{6, 5, 1, 0}}));
    page.OnViewUnloaded();
    input.names.clear();
    // Trim byte 0 means index 64, while 10 was set above. The value does change, so the empty log
    // proves that the strip is no longer listening.
    speaker.Report(2, ReportBytes().At(14, 0x00).bytes);
    EXPECT_TRUE(input.names.empty());
}

// A page that is not shown does not follow the speaker, so loading has to catch up: it takes over
// what the state already holds, announces it, and has the next status treated as new.
TEST(CorlaOperationVmTest, LoadingAnnouncesEverythingAndAsksForTheReportAgain)
{
    Panel panel(Devices::Corla::DeviceDefs::Model);
    auto& page = panel.page;
    auto& speaker = panel.speaker;
    // In byte 28, 0x41 sets bit 6 but not bit 5, so mix 3-4 is enabled and mix 1-2 is not.
    speaker.Report(1, ReportBytes().At(27, 6).At(28, 0x41).bytes);
    EXPECT_FALSE(page.MixChannelVms()[1]->IsSelected()) << "not subscribed before the page shows";
    PropertyLog output(page.MasterChannelVm());
    page.OnViewLoaded();
    EXPECT_TRUE(page.MixChannelVms()[1]->IsSelected());
    EXPECT_TRUE(page.MixChannelVms()[1]->IsEnabled());
    EXPECT_FALSE(page.MixChannelVms()[0]->IsEnabled());
    // These are announced by the load itself, with no new report or status in between.
    EXPECT_EQ(output.names,
              (Strings{IOutputVm::cVolumeBoostIndexProperty, IOutputVm::cVolumeLimitIndexProperty,
                       IOutputVm::cMinVolumeIndexProperty, IOutputVm::cVolumeProperty}));
    // The next status is taken as all-changed: its values are announced again, unchanged or not.
    std::vector<std::int32_t> volumes;
    auto v =
        speaker.State().StatusReceiver().OnVolume().Subscribe([&](std::int32_t x) { volumes.push_back(x); });
    speaker.Status(StatusBytes());
    // The status carries volume 0, the value already held, which would otherwise pass without
    // notice. Exactly one announcement is expected.
    EXPECT_EQ(volumes, std::vector<std::int32_t>{0});
    page.OnViewUnloaded();
}

// The sample rate comes from the framework's unit report, the group from the speaker's own state;
// each has to reach the page as its own property.
TEST(CorlaOperationVmTest, FourChannelsBelow60kHzAndTheSpeakerGroupText)
{
    Panel panel(Devices::CorlaB::DeviceDefs::Model);
    auto& page = panel.page;
    page.OnViewLoaded();
    PropertyLog log(page);
    // The last argument marks this as report type 1. Leaving it out, as the other tests do, gives
    // the speaker's settings report.
    panel.speaker.Report(1, UnitReport(48000), 1);
    EXPECT_EQ(log.Count(Page::cIsFourChannelsProperty), 1u);
    EXPECT_TRUE(page.IsFourChannels());
    // The first argument goes up with each report, as a speaker's generation would when its
    // contents change.
    panel.speaker.Report(2, UnitReport(96000), 1);
    EXPECT_EQ(log.Count(Page::cIsFourChannelsProperty), 2u);
    EXPECT_FALSE(page.IsFourChannels());

    // The unit report says nothing about the group, so the text is still empty, not "Group 0".
    EXPECT_EQ(page.SpeakerGroup(), "");
    // The text follows the local change at once; no report confirms it here.
    panel.speaker.State().SpeakerState().SendSpeakerGroup(3);
    EXPECT_EQ(page.SpeakerGroup(), "Group 3");
    EXPECT_EQ(log.Count(Page::cSpeakerGroupProperty), 1u);
    page.OnViewUnloaded();
}

TEST(CorlaOperationVmTest, ToggleSettingsShowsAndHidesEveryStripsSettings)
{
    Panel panel(Devices::Corla::DeviceDefs::Model);
    auto& page = panel.page;
    // Gathers all eight strips under their common base, so the toggle is checked on inputs, mixes
    // and output alike. The pointers do not own the strips; the page does, and it outlives them
    // here.
    std::vector<const Devices::CorlaSpeakers::ViewModels::Operation::IStripVm*> strips;
    for (const auto& s : page.InputChannelVms())
        strips.push_back(s.get());
    for (const auto& s : page.MixChannelVms())
        strips.push_back(s.get());
    strips.push_back(&page.MasterChannelVm());
    std::vector<std::unique_ptr<PropertyLog>> logs;
    for (const auto* s : strips)
        logs.push_back(std::make_unique<PropertyLog>(*s));
    // The page has not been loaded: showing the settings is a matter of the page alone and needs
    // no subscription to the speaker.
    page.ToggleSettings();
    for (std::size_t i = 0; i < strips.size(); ++i)
    {
        EXPECT_TRUE(strips[i]->ShowSettings());
        EXPECT_EQ(logs[i]->names, Strings{"ShowSettings"});
    }
    page.ToggleSettings();
    for (const auto* s : strips)
        EXPECT_FALSE(s->ShowSettings());
}

TEST(CorlaOperationVmTest, KnobTextsComeFromTheFormatters)
{
    // The reference is bound through a returned pointer, so the formatter must live on after that
    // pointer is gone.
    const auto& trim = *Devices::CorlaSpeakers::ViewModels::Operation::Impl::InputChannelVm::PotFormatter();
    // The texts have one decimal, but the steps above index 64 are 0.25, so some values lie
    // halfway and go to the even digit: index 65 is 0.25 and reads 0.2, 67 is 0.75 and reads 0.8,
    // 69 is 1.25 and reads 1.2, and 127 is 15.75 and reads 15.8.
    const std::vector<std::pair<std::int32_t, std::string>> trims{{0, "-32.0"}, {1, "-31.5"}, {63, "-0.5"},
                                                                  {64, "0.0"},  {65, "0.2"},  {66, "0.5"},
                                                                  {67, "0.8"},  {69, "1.2"},  {127, "15.8"}};
    for (const auto& [index, text] : trims)
        EXPECT_EQ(trim.Format(index), text) << "index " << index;
    EXPECT_EQ(trim.MinIndex(), 0);
    EXPECT_EQ(trim.MaxIndex(), 127);
    const auto& volume = *Devices::CorlaSpeakers::ViewModels::Operation::Impl::OutputVm::VolumeFormatter();
    EXPECT_EQ(volume.Format(0), "0 %");
    // The volume text is a share of the full range, so the top index, 127, reads 100.
    EXPECT_EQ(volume.Format(127), "100 %");
}

TEST(CorlaControlVmTest, TheTemperatureFollowsTheStatus)
{
    Speaker speaker(Devices::Corla::DeviceDefs::Model);
    // Settings are kept in memory with a plain protector, so the test leaves nothing behind on the
    // machine.
    auto settings = std::make_shared<Devices::CorlaSpeakers::Models::Impl::DeviceSettings>(
        std::make_shared<MemoryStorage>(), std::make_shared<PlainProtector>());
    auto controlVm = std::make_shared<Devices::CorlaSpeakers::ViewModels::Impl::ControlVm>(
        speaker.device, std::make_shared<FakeDeviceDescriptor>(), nullptr, settings);
    // Before the first status there is no reading, so the text is empty and does not show a false
    // 0.0.
    EXPECT_EQ(controlVm->Temperature(), "");
    PropertyLog log(*controlVm);
    speaker.Status(StatusBytes().Temperature(20));
    EXPECT_EQ(controlVm->Temperature(), "Temperature: 54.0\xC2\xB0"
                                        "C");
    // The byte is signed and has an offset of 88 in half degrees: 20 gives (20 + 88) / 2 = 54.0,
    // and -88, sent as 168, gives 0.0. Read as unsigned it would give 128.0.
    speaker.Status(StatusBytes().Temperature(static_cast<std::uint8_t>(-88)));
    EXPECT_EQ(controlVm->Temperature(), "Temperature: 0.0\xC2\xB0"
                                        "C");
    EXPECT_EQ(log.Count("Temperature"), 2u);

    // The factory makes its pages over the same device, and takes the control panel from the
    // control view model, which therefore has to be built first.
    Devices::CorlaSpeakers::ViewModels::Impl::FunctionVmFactory factory(speaker.device,
                                                                        controlVm->ControlPanelVm());
    EXPECT_EQ(factory.CreateOperatingVm()->InputChannelVms().size(), 4u);
    EXPECT_EQ(factory.CreateSpeakerSettingsVm()->Caption(), "Speaker Settings");
}

} // namespace
