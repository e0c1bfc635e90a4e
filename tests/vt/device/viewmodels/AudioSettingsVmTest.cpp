// The audio settings page's view model against the simulated device over loopback: one
// command per user change, none for what the device reports.
#include "support/LoopbackDeviceFixture.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "vt/device/viewmodels/audiosettings/impl/FunctionVm.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::Types::AdcFilter;
using Vt::Device::Types::ClockSource;
using Vt::Device::Types::DacFilter;
using Vt::Device::Types::Srate;
using Vt::Device::ViewModels::AudioSettings::Impl::FunctionVm;

class AudioSettingsVmTest : public LoopbackDeviceFixture
{
protected:
    // Opens the device with the given choices, then loads the page, which is what makes it follow
    // the device. The id 1001 is arbitrary and is read back in a test.
    void OpenPage(const ModelChoices& choices = FullChoices())
    {
        Open({}, choices);
        m_vm = std::make_unique<FunctionVm>(m_device, m_navigator, 1001);
        m_vm->OnViewLoaded();
    }

    // The lists leave out some values, such as DacFilter::Short, so a test can tell what is
    // offered from what may be reported.
    static ModelChoices FullChoices()
    {
        return {{AdcFilter::Normal, AdcFilter::Slow, AdcFilter::Short},
                {DacFilter::Normal, DacFilter::Slow, DacFilter::SuperSlow},
                {Srate::Sr48000, Srate::Sr96000},
                {ClockSource::Dante, ClockSource::Internal}};
    }

    // The device changes on its own and says so in its next status.
    bool DeviceChanges(const std::function<void(SimulatedDevice::Unit&)>& change)
    {
        // Starts from the current settings, so fields the change doesn't touch keep their values.
        // The result says whether the new report got through to the model.
        auto unit = m_sim->UnitSettings();
        change(unit);
        m_sim->SetUnitSettings(unit);
        return SyncReports();
    }

    RecordingNavigator m_navigator;
    // Declared after the navigator it is given, so it is destroyed first.
    std::unique_ptr<FunctionVm> m_vm;
};

TEST_F(AudioSettingsVmTest, ShowsTheReportedStateAtOnceWhenLoaded)
{
    auto unit = SimulatedDevice::Unit{};
    unit.sampleRate = 48000;
    unit.srateChoice = 2;
    unit.clockSource = 3;
    unit.clockSourceChoice = 3;
    unit.adc = 2;
    unit.dac = 4;
    Build();
    // Set before the device starts, so the model never sees other settings.
    m_sim->SetUnitSettings(unit);
    m_device->Start();
    ASSERT_TRUE(PollAndAnswer());
    ASSERT_TRUE(SyncReports());

    FunctionVm vm(m_device, m_navigator, 0);
    // The model already has the report at this point, but the page doesn't read it until it is
    // loaded.
    EXPECT_EQ(vm.ActualSampleRate(), "Unknown");
    EXPECT_EQ(vm.Caption(), "Audio Settings");
    vm.OnViewLoaded(); // no new report needed
    EXPECT_EQ(vm.ActualSampleRate(), "48000 Hz");
    EXPECT_EQ(vm.SrateChoice(), Srate::Sr48000);
    EXPECT_EQ(vm.ActualClockSource(), ClockSource::Internal);
    EXPECT_EQ(vm.ClockSourceChoice(), ClockSource::Internal);
    EXPECT_EQ(vm.AdcFilter(), AdcFilter::Short);
    EXPECT_EQ(vm.DacFilter(), DacFilter::SuperSlow);
    EXPECT_EQ(vm.DeviceSpecificViewId(), 0);
    EXPECT_TRUE(vm.ClockSourceChoices().empty()); // a model without choices: rows hidden
    EXPECT_TRUE(vm.AdcFilterChoices().empty());
    EXPECT_TRUE(vm.DacFilterChoices().empty());
    ASSERT_TRUE(PollAndAnswer());
    // A full poll round trip comes first, giving a command wrongly sent while loading time to
    // arrive and be counted.
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(AudioSettingsVmTest, EachUserChangeSendsOneCommandAndReportsSendNone)
{
    OpenPage();
    EXPECT_EQ(m_vm->DacFilterChoices(),
              (std::vector<DacFilter>{DacFilter::Normal, DacFilter::Slow, DacFilter::SuperSlow}));
    EXPECT_EQ(m_vm->DeviceSpecificViewId(), 1001);
    // Created after loading, so the notifications raised while the page filled itself aren't
    // counted.
    PropertyLog log(*m_vm);

    m_vm->SetDacFilter(DacFilter::SuperSlow);
    m_vm->SetDacFilter(DacFilter::SuperSlow); // unchanged: nothing
    m_vm->SetAdcFilter(AdcFilter::Slow);
    m_vm->SetClockSourceChoice(ClockSource::Internal);
    m_vm->SetSrateChoice(Srate::Sr96000);
    // The setters don't wait for the device; this round trip after them lets the commands arrive
    // before they are read.
    ASSERT_TRUE(PollAndAnswer());
    const auto commands = m_sim->Received(SimulatedDevice::OpSetControl);
    ASSERT_EQ(commands.size(), 4u);
    // The first byte selects the setting and the second is its new value: 4 is the DAC filter, set
    // to SuperSlow, which is also 4. The others follow in call order: ADC filter 3, clock source
    // 2, sample rate 1.
    EXPECT_EQ(commands[0].payload, (Bytes{4, 4, 0, 0}));
    EXPECT_EQ(commands[1].payload, (Bytes{3, 1, 0, 0}));
    EXPECT_EQ(commands[2].payload, (Bytes{2, 3, 0, 0}));
    EXPECT_EQ(commands[3].payload, (Bytes{1, 4, 0, 0}));
    EXPECT_EQ(log.Count("DacFilter"), 1u);

    // The device applied them and reports them back: the page follows, nothing is sent.
    ASSERT_TRUE(SyncReports());
    EXPECT_EQ(m_vm->ActualSampleRate(), "96000 Hz");
    EXPECT_EQ(m_vm->ActualClockSource(), ClockSource::Internal);
    EXPECT_EQ(m_vm->DacFilter(), DacFilter::SuperSlow);
    // The device reports the value the page already shows, so no second notification is raised.
    EXPECT_EQ(log.Count("DacFilter"), 1u);

    // A change made at the device is shown and not echoed.
    ASSERT_TRUE(DeviceChanges(
        [](auto& u)
        {
            u.dac = 1;
            u.adc = 2;
        }));
    EXPECT_EQ(m_vm->DacFilter(), DacFilter::Slow);
    EXPECT_EQ(m_vm->AdcFilter(), AdcFilter::Short);
    // Still the four from the user's changes: a reported value must not go through the path that
    // sends, or page and device would echo each other.
    EXPECT_EQ(Commands(), 4u);
}

TEST_F(AudioSettingsVmTest, ValuesBeyondTheirTypeAreIgnored)
{
    OpenPage();
    ASSERT_TRUE(DeviceChanges(
        [](auto& u)
        {
            u.adc = 1;
            u.dac = 2;
            u.srateChoice = 4;
            u.clockSource = 1;
        }));
    // Confirms that valid values other than zero are in place, so that keeping them can be told
    // from falling back to a default.
    ASSERT_EQ(m_vm->AdcFilter(), AdcFilter::Slow);
    ASSERT_TRUE(DeviceChanges(
        [](auto& u)
        {
            u.adc = 7;
            // 5 and the clock value 4 are just past the highest used in these tests, SuperSlow (4)
            // and Internal (3), so they probe the edge of the range.
            u.dac = 5;
            u.srateChoice = 8;
            u.clockSource = 4;
            u.clockSourceChoice = 4;
            u.sampleRate = 44100;
        }));
    // The rate has no fixed list of values and is taken from the same report, which proves that
    // the others were ignored one by one and the report wasn't dropped whole.
    EXPECT_EQ(m_vm->ActualSampleRate(), "44100 Hz"); // the report was read
    EXPECT_EQ(m_vm->AdcFilter(), AdcFilter::Slow);
    // Short is shown although the choices don't offer it: a reported value is limited by its type,
    // not by the list.
    EXPECT_EQ(m_vm->DacFilter(), DacFilter::Short);
    EXPECT_EQ(m_vm->SrateChoice(), Srate::Sr96000);
    EXPECT_EQ(m_vm->ActualClockSource(), ClockSource::ExtWck);
    EXPECT_EQ(m_vm->ClockSourceChoice(), ClockSource::Dante);
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(AudioSettingsVmTest, ClockLockFollowsTheStatusFlags)
{
    OpenPage();
    m_sim->SetStatusFlags(2);
    m_sim->SendStatus();
    // The status arrives asynchronously, so the test pumps until the page changes instead of
    // checking at once.
    ASSERT_TRUE(PumpUntil([&] { return m_vm->IsClockLocked(); }));
    // Replaces the flags, which clears the lock bit (2). Bit 1 stays set to show that a nonzero
    // value alone doesn't mean locked.
    m_sim->SetStatusFlags(1); // identify only
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return !m_vm->IsClockLocked(); }));
}

TEST_F(AudioSettingsVmTest, RestoreDefaultsSendsTheDevicePart)
{
    OpenPage();
    m_vm->SendRestoreDefaults();
    // Waits for the command to arrive, as LastCommand reads what the simulator has received.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetControl, 1));
    EXPECT_EQ(LastCommand(), (Bytes{0x80, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(AudioSettingsVmTest, AnUnloadedPageNoLongerFollowsTheDevice)
{
    OpenPage();
    m_vm->OnViewUnloaded();
    // The report still has to reach the model here, so the old values below show that the page
    // stopped listening, not that nothing came.
    ASSERT_TRUE(DeviceChanges(
        [](auto& u)
        {
            u.dac = 3;
            u.sampleRate = 88200;
        }));
    EXPECT_EQ(m_vm->DacFilter(), DacFilter::Normal);
    EXPECT_EQ(m_vm->ActualSampleRate(), "48000 Hz");
}

} // namespace
