// The control view model of an open device against the simulated device over loopback:
// access states, the firmware gate, alive state, unit and status indicators, the descriptor.
#include "vt/device/viewmodels/impl/ControlVm.h"
#include "support/FakeSettings.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{

using namespace TestSupport;
using Vt::Device::Models::ConnectionState;
using Vt::Device::ViewModels::NavigateTo;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::ViewModels::Impl::ControlVm;

// A function page that records each alive change it is told of, so a test can check the number and
// order of the calls as well as the final state.
class SomePage final : public Vt::Device::ViewModels::Impl::FunctionVm
{
public:
    SomePage(const Vt::Device::Models::DeviceInfo& info, Vt::Common::ViewModels::INavigator& navigator)
        : FunctionVm(info, navigator)
    {
    }
    std::vector<bool> aliveChanges;

protected:
    void OnAliveChanged(bool isAlive) override { aliveChanges.push_back(isAlive); }
};

class ControlVmTest : public LoopbackDeviceFixture
{
protected:
    // The device built, the control view model made over it and its panel shown.
    void OpenPanel(const SimulatedDeviceConfig& config = {}, const std::string& storedPassword = "")
    {
        // Build comes first because it creates the simulated device whose address and port the
        // descriptor needs. The password is stored before the view model is made and started, so
        // the first poll can already use it.
        Build(config);
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());
        m_settings->password = storedPassword;
        m_vm = std::make_unique<ControlVm>(m_device, m_descriptor, nullptr, m_settings);
        m_vm->StartDevice();
    }

    // One poll, its answer and what the answer led to on the UI thread.
    void Poll()
    {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on and
        // reports its own failures as well.
        ASSERT_TRUE(PollAndAnswer());
        // Answers arrive as work queued for the UI thread. Without this call the checks after a
        // poll would still see the old state of the view model.
        m_dispatcher->RunAll();
    }

    // The descriptor and settings are shared with the view model, and the test keeps its own
    // pointers so it can change them and read back what was written.
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor = StageLeftDescriptor();
    std::shared_ptr<FakeSettings> m_settings = std::make_shared<FakeSettings>();
    std::unique_ptr<ControlVm> m_vm;
};

// The access and alive scenarios with answers at once and with every answer held back: no step
// may take an earlier request's answer for its own, nor leave one on its way.
class ControlVmAnswerTimingTest : public ControlVmTest,
                                  public ::testing::WithParamInterface<std::chrono::milliseconds>
{
protected:
    static SimulatedDeviceConfig Config()
    {
        SimulatedDeviceConfig config;
        config.answerDelay = GetParam();
        return config;
    }
};

// Runs each TEST_P twice, with a suffix of AnswersAfter0ms or AnswersAfter30ms. The suffix is
// built from letters and digits because the test framework does not accept other punctuation, such
// as a dot, in names.
INSTANTIATE_TEST_SUITE_P(AnswerTimes, ControlVmAnswerTimingTest,
                         ::testing::Values(std::chrono::milliseconds(0), std::chrono::milliseconds(30)),
                         [](const ::testing::TestParamInfo<std::chrono::milliseconds>& info)
                         { return "AnswersAfter" + std::to_string(info.param.count()) + "ms"; });

TEST_P(ControlVmAnswerTimingTest, AccessStatesRoundTripThroughAPasswordChange)
{
    SimulatedDeviceConfig config = Config();
    config.password = "secret";
    OpenPanel(config, "wrong");
    auto& panel = m_vm->Panel();
    // Attached after the panel is open, so changes raised during start-up are not counted and the
    // single IsAccessGranted below belongs to the first poll.
    PropertyLog log(*m_vm);

    Poll();
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::BadPassword);
    EXPECT_FALSE(m_vm->IsAccessGranted());
    EXPECT_EQ(log.Count("IsAccessGranted"), 1u);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.Caption(), "Access Restricted");
    EXPECT_EQ(panel.ViewId(), ToViewId(ViewType::Password));
    EXPECT_FALSE(panel.CmdNavigate().CanExecute(NavigateTo::Dashboard));

    // The password box gives the right one: stored, used, and the overlay closes.
    m_vm->SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    m_vm->SetPassword("secret");
    // The settings hold the new password at once, before the device has seen it. Access follows
    // only with the next poll, when the device has answered.
    EXPECT_EQ(m_settings->password, "secret");
    Poll();
    EXPECT_TRUE(m_vm->IsAccessGranted());
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(panel.ViewId(), 0);
    // The page was set to the audio settings while access was refused, so this shows that the
    // grant moved it back to the operating function.
    EXPECT_EQ(m_vm->FunctionViewId(), ToViewId(ViewType::OperatingFunction));
    EXPECT_TRUE(panel.CmdNavigate().CanExecute(NavigateTo::Dashboard));

    // A new password: the device takes it, the settings keep it, access stays granted.
    m_vm->SendNewPassword("fresh");
    EXPECT_EQ(m_settings->password, "fresh");
    Poll();
    // The simulated device keeps a value derived from the password, not its text, so the expected
    // side goes through the same conversion.
    EXPECT_EQ(m_sim->PasswordValue(), TestSupport::PasswordValueOf("fresh"));
    EXPECT_TRUE(m_vm->IsAccessGranted());
    EXPECT_FALSE(panel.IsVisible());

    // Another controller takes the device.
    m_sim->SetLockedByOther(true);
    // The lock is set inside the simulated device, and the view model learns of it from the answer
    // to this poll.
    Poll();
    EXPECT_FALSE(m_vm->IsAccessGranted());
    EXPECT_EQ(panel.Caption(), "Access Denied");
    EXPECT_EQ(panel.Message(), "This device has been locked for exclusive access by another controller");
    EXPECT_EQ(panel.ViewId(), ToViewId(ViewType::Message));
    m_sim->SetLockedByOther(false);
    Poll();
    // Access comes back by itself once the other controller lets go: no password is entered again.
    EXPECT_TRUE(m_vm->IsAccessGranted());
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(ControlVmTest, TheStoredAccessWishReachesTheDeviceAndChangesAreStored)
{
    // Set before the panel opens, to show that the stored wish is picked up at start without a
    // call to the setter.
    m_settings->exclusive = true;
    OpenPanel();
    Poll();
    // The lowest bit of the flags in the configuration request carries the wish. The last request
    // is the one to look at, as earlier polls may have been sent with another value.
    EXPECT_EQ(m_sim->Received(SimulatedDevice::OpGetConfig).back().flags & 1, 1);
    EXPECT_TRUE(m_vm->DesiredExclusiveAccess());
    m_vm->SetDesiredExclusiveAccess(false);
    EXPECT_FALSE(m_settings->exclusive);
    // One change gives one save, and it happens in the setter, before the next poll tells the
    // device.
    EXPECT_EQ(m_settings->saves, 1);
    Poll();
    EXPECT_EQ(m_sim->Received(SimulatedDevice::OpGetConfig).back().flags & 1, 0);
}

TEST_F(ControlVmTest, OldFirmwareShowsTheMessageAndNoFunctionPage)
{
    m_descriptor->m_productInfo =
        std::make_shared<TestSupport::FakeProductInfo>(Vt::Products::HipType::Bhip, 0x1300, 2);
    // 0x1200 is below the minimum of 0x1300 in the product row. Both are set before OpenPanel so
    // the view model never sees a compatible device.
    m_descriptor->m_dfuVersion = 0x1200;
    OpenPanel();
    EXPECT_EQ(m_vm->FunctionViewId(), ToViewId(ViewType::None));
    auto& panel = m_vm->Panel();
    EXPECT_EQ(panel.Caption(), "Old Firmware");
    EXPECT_EQ(panel.Message(), "The device's firmware version is 1.2.0 and the minimum required is 1.3.0. "
                               "Please update the device.");
    EXPECT_TRUE(panel.IsVisible());

    // Access coming and going does not hide the message.
    m_sim->SetLockedByOther(true);
    Poll();
    m_sim->SetLockedByOther(false);
    Poll();
    EXPECT_EQ(panel.Caption(), "Old Firmware");
    EXPECT_EQ(panel.ViewId(), ToViewId(ViewType::Message));
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(panel.CmdNavigate().CanExecute(NavigateTo::Dashboard));
    // Regained access normally leads to the operating function. With old firmware the page stays
    // None, so no function page is offered for a device that cannot be used.
    EXPECT_EQ(m_vm->FunctionViewId(), ToViewId(ViewType::None));
}

TEST_F(ControlVmTest, NewerProtocolShowsTheMessageAndNoFunctionPage)
{
    // One above the limit of 2 that CompatibleFirmwareAtTheLimits accepts.
    m_descriptor->m_protocolVersion = 3;
    OpenPanel();
    EXPECT_EQ(m_vm->FunctionViewId(), ToViewId(ViewType::None));
    EXPECT_EQ(m_vm->Panel().Caption(), "New Firmware");
    EXPECT_EQ(
        m_vm->Panel().Message(),
        "The device has newer firmware, incompatible with this application. Please update the application.");
}

TEST_F(ControlVmTest, CompatibleFirmwareAtTheLimits)
{
    m_descriptor->m_productInfo =
        std::make_shared<TestSupport::FakeProductInfo>(Vt::Products::HipType::Bhip, 0x1300, 2);
    // Both limits are inclusive: firmware 0x1300 equals the minimum and protocol 2 equals the
    // maximum, and the device is still accepted.
    m_descriptor->m_dfuVersion = 0x1300;
    m_descriptor->m_protocolVersion = 2;
    OpenPanel();
    EXPECT_EQ(m_vm->FunctionViewId(), ToViewId(ViewType::OperatingFunction));
    EXPECT_FALSE(m_vm->Panel().IsVisible());
}

TEST_P(ControlVmAnswerTimingTest, AliveStateReachesTheFunctionPage)
{
    OpenPanel(Config());
    auto page = std::make_shared<SomePage>(m_device->DeviceInfo(), m_vm->Navigator());
    m_vm->SetFunction(page);
    EXPECT_EQ(page->DeviceName(), "Stage Left");
    EXPECT_TRUE(page->IsAlive());
    Poll();

    m_sim->SetSilent(true);
    // Taken before the silent polls, so the wait below can tell their requests from earlier ones.
    const std::size_t heard = m_sim->CountReceived(SimulatedDevice::OpGetConfig);
    for (int i = 0; i < 4; ++i)
    {
        // Time is a number passed to OnPoll, so the device can go dead after four steps of 1000
        // without the test waiting that long.
        m_now += 1000;
        m_vm->OnPoll(m_now);
    }
    // All four requests must have reached the device while it is silent. One that arrived after
    // the silence was lifted would be answered and mix with the answers of the next step.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpGetConfig, heard + 4));
    EXPECT_FALSE(m_vm->IsAlive());
    EXPECT_FALSE(page->IsAlive());

    m_sim->SetSilent(false);
    ASSERT_TRUE(PollAndAnswer());
    m_now += 1000;
    m_vm->OnPoll(m_now);
    EXPECT_TRUE(m_vm->IsAlive());
    // The exact list matters: one call per change, none repeated over the four silent polls, and
    // none for a page that was shown while the device was alive.
    EXPECT_EQ(page->aliveChanges, (std::vector<bool>{false, true}));
    // That poll's answer is in before the device goes quiet again: late, it would revive it.
    ASSERT_TRUE(AwaitAnswers());

    // A page shown while the device is dead learns it at once.
    m_sim->SetSilent(true);
    for (int i = 0; i < 5; ++i)
    {
        m_now += 1000;
        m_vm->OnPoll(m_now);
    }
    auto next = std::make_shared<SomePage>(m_device->DeviceInfo(), m_vm->Navigator());
    m_vm->SetFunction(next);
    // No poll follows the creation of this page, so the false it reports was handed over by
    // SetFunction.
    EXPECT_FALSE(next->IsAlive());
}

TEST_F(ControlVmTest, UnitReportAndStatusDriveTheIndicators)
{
    OpenPanel();
    Poll();
    PropertyLog log(*m_vm);
    auto unit = m_sim->UnitSettings();
    // The flags are 25 in total. Each pair has at most one side on, so a swap of the two indexes
    // would show: link {true, false}, power supply {false, true}, PoE {true, false}.
    unit.flags = 1 | 8 | 16; // Link0, Psu1, Poe0
    m_sim->SetUnitSettings(unit);
    m_sim->SetStatusFlags(1); // identify
    // The reports must first reach the device state, then the queued UI work brings them to the
    // view model. Both steps are needed before the indicators can be read.
    ASSERT_TRUE(SyncReports());
    m_dispatcher->RunAll();
    EXPECT_EQ(m_vm->SampleRate(), 48000);
    EXPECT_EQ(m_vm->LinkState(), (std::array<bool, 2>{true, false}));
    EXPECT_EQ(m_vm->PsuState(), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(m_vm->PoeState(), (std::array<bool, 2>{true, false}));
    EXPECT_GE(log.Count("PsuState"), 1u);
    EXPECT_TRUE(m_vm->Identify());

    // Clears every flag to show that the indicators also go off and do not just collect what was
    // once set.
    unit.flags = 0;
    m_sim->SetUnitSettings(unit);
    m_sim->SetStatusFlags(0);
    ASSERT_TRUE(SyncReports());
    m_dispatcher->RunAll();
    EXPECT_EQ(m_vm->LinkState(), (std::array<bool, 2>{false, false}));
    EXPECT_EQ(m_vm->PsuState(), (std::array<bool, 2>{false, false}));
    EXPECT_FALSE(m_vm->Identify());
}

TEST_F(ControlVmTest, FollowsTheDescriptor)
{
    OpenPanel();
    auto page = std::make_shared<SomePage>(m_device->DeviceInfo(), m_vm->Navigator());
    m_vm->SetFunction(page);
    PropertyLog log(*m_vm);

    Poll(); // the configuration answer names the multicast end point
    EXPECT_EQ(m_descriptor->m_multicastEp.ToString(), "239.254.50.123:6111");

    m_descriptor->SetFriendlyName("Stage Right");
    EXPECT_EQ(page->DeviceName(), "Stage Right");
    const Vt::Common::Endpoint moved(TestSupport::IpBe(127, 9, 9, 9), 41161);
    m_descriptor->SetUnicastEp0(moved);
    // The new address goes on from the descriptor to the model's own identity, so the two do not
    // drift apart.
    EXPECT_EQ(m_device->DeviceIdentity().Ep0(), moved);
    EXPECT_EQ(log.Count("Descriptor"), 3u); // the multicast end point, the name, the end point

    m_vm->Close();
    // After Close the view model no longer passes descriptor changes on, so the page keeps the
    // last name it was given.
    m_descriptor->SetFriendlyName("Gone");
    EXPECT_EQ(page->DeviceName(), "Stage Right");
    EXPECT_FALSE(m_device->IsRunning());
}

TEST_F(ControlVmTest, CloseDeviceDeselectsTheEntry)
{
    OpenPanel();
    m_vm->Navigator().NavigateTo(ToTarget(NavigateTo::CloseDevice));
    // The close request travels from the navigator through the control view model to the
    // descriptor, whose selection flag is what changes.
    EXPECT_FALSE(m_descriptor->m_isSelected);
}

} // namespace
