// The maintenance page's view models over fake updater devices, a fake run and a discovery
// list filled by hand: choosing and unchoosing, the command's five states, the device states
// and progress, and what the page's refresh ends.
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeDiscoveryVm.h"
#include "support/FakeUpdaterDevice.h"
#include "support/FakeUpdaterRun.h"
#include "support/RecordingLog.h"
#include "support/StubProductManager.h"
#include "vt/updater/viewmodels/ViewType.h"
#include "vt/updater/viewmodels/impl/DeviceVm.h"
#include "vt/updater/viewmodels/impl/ViewModelFactory.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::FakeDeviceDescriptor;
using TestSupport::FakeUpdaterDevice;
using Vt::Updater::Models::DeviceUpdateState;
using Vt::Updater::ViewModels::UpdaterState;
using Vt::Updater::ViewModels::UpdatingState;
using Vt::Updater::ViewModels::ViewType;

// Remembers its devices only through weak pointers. Owning them here would keep them alive, and
// the tests could no longer see that unchoosing a device lets go of it.
class DeviceFactory final : public Vt::Updater::Models::IDeviceFactory
{
public:
    std::shared_ptr<Vt::Updater::Models::IDevice>
    CreateDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity) override
    {
        auto device = std::make_shared<FakeUpdaterDevice>(identity->FriendlyName(), 174, identity);
        made.push_back(device);
        return device;
    }

    std::vector<std::weak_ptr<FakeUpdaterDevice>> made;
};

class UpdaterVmTest : public ::testing::Test
{
protected:
    // Puts a device on the discovery list by hand and returns its descriptor, which the tests then
    // pass to SelectForUpdate and ask whether it is selected.
    std::shared_ptr<FakeDeviceDescriptor> Found(std::uint64_t danteId, std::string name)
    {
        auto descriptor = std::make_shared<FakeDeviceDescriptor>(danteId, std::move(name));
        m_discovery.Found(descriptor, 174);
        return descriptor;
    }

    // Gives null once the device is gone, so use it only while the device is still chosen. An
    // index beyond the devices made so far throws.
    std::shared_ptr<FakeUpdaterDevice> Made(std::size_t index) const
    {
        return m_devices.made.at(index).lock();
    }

    // The index counts the devices chosen at the moment, not those ever made: after choosing,
    // unchoosing and choosing again, the new device is at 0 here but at 1 in the factory's list.
    Vt::Updater::ViewModels::Impl::DeviceVm& DeviceVmAt(std::size_t index)
    {
        return *m_factory.DeviceManagerVm()
                    .ViewDescriptors()
                    .at(index)
                    .ViewModelAs<Vt::Updater::ViewModels::Impl::DeviceVm>();
    }

    std::shared_ptr<TestSupport::RecordingLog> m_log = TestSupport::RecordingLog::Install();
    TestSupport::FakeDiscoveryVm m_discovery;
    TestSupport::StubProductManager m_catalogue{TestSupport::StubProductManager::Catalogue::Empty, true};
    TestSupport::FakeUpdaterRun m_run;
    DeviceFactory m_devices;
    // Members are built in the order they are declared, so the four collaborators must stay above
    // the factory that takes them, and m_vm below the factory it comes from.
    Vt::Updater::ViewModels::Impl::ViewModelFactory m_factory{m_devices, m_discovery, m_catalogue, m_run};
    Vt::Updater::ViewModels::Impl::UpdaterVm& m_vm = m_factory.UpdaterVm();
};

TEST_F(UpdaterVmTest, ChoosingAgainMakesANewDeviceAndDisposesTheOld)
{
    auto stage = Found(1, "Stage");
    m_vm.SelectForUpdate(stage, true);
    ASSERT_EQ(m_devices.made.size(), 1u);
    EXPECT_TRUE(stage->IsSelected());
    m_vm.SelectForUpdate(stage, true); // already chosen: a re-bound row changes nothing
    EXPECT_EQ(m_devices.made.size(), 1u);

    m_vm.SelectForUpdate(stage, false);
    EXPECT_FALSE(stage->IsSelected());
    // Expired means that the view model held the last owner; nothing else, the test included,
    // keeps the old device.
    EXPECT_TRUE(m_devices.made[0].expired());
    EXPECT_TRUE(m_factory.DeviceManagerVm().ViewDescriptors().empty());
    m_vm.SelectForUpdate(stage, false); // not chosen: nothing
    EXPECT_TRUE(m_factory.DeviceManagerVm().IsEmpty());

    m_vm.SelectForUpdate(stage, true);
    // The second choice goes through the factory again and does not bring the first device back.
    ASSERT_EQ(m_devices.made.size(), 2u);
    EXPECT_FALSE(m_devices.made[1].expired());
    EXPECT_EQ(DeviceVmAt(0).Descriptor(), stage);
}

TEST_F(UpdaterVmTest, TheCommandNeedsADeviceAndTheDirectory)
{
    // Counts how often the command tells its listeners to ask CanExecute again. Activating does
    // not raise it, so the first choice brings it to 1.
    int asked = 0;
    auto sub = m_vm.CmdUpdate().CanExecuteChanged().Subscribe([&] { ++asked; });
    m_catalogue.SetHasInfos(false);
    m_vm.Activate();
    EXPECT_FALSE(m_vm.CmdUpdate().CanExecute());
    auto stage = Found(1, "Stage");
    m_vm.SelectForUpdate(stage, true);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(m_vm.CmdUpdate().CanExecute());

    // Executing is tried although CanExecute is false: the command checks for itself, stays Idle
    // and logs the reason.
    m_vm.CmdUpdate().Execute();
    EXPECT_EQ(m_vm.State(), UpdaterState::Idle);
    EXPECT_TRUE(m_log->Contains("Failed to download info from Vantrel website"));

    // Setting the flag changes only what the catalogue answers. The event is what makes the page
    // look again, so the test needs both calls, in this order.
    m_catalogue.SetHasInfos(true);
    m_catalogue.RaiseInfosUpdated();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(m_vm.CmdUpdate().CanExecute());
    m_vm.SelectForUpdate(stage, false);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(m_vm.CmdUpdate().CanExecute());
}

TEST_F(UpdaterVmTest, TheCommandWalksItsStatesAndOkKeepsTheChoice)
{
    auto stage = Found(1, "Stage");
    auto foh = Found(2, "FOH");
    m_vm.SelectForUpdate(stage, true);
    m_vm.SelectForUpdate(foh, true);
    std::vector<std::string> changes;
    // Subscribed after both choices, so the list holds only what the command itself raises.
    auto sub = m_vm.PropertyChanged().Subscribe([&](std::string_view name) { changes.emplace_back(name); });

    m_vm.CmdUpdate().Execute();
    EXPECT_EQ(m_vm.State(), UpdaterState::Ready);
    EXPECT_EQ(m_vm.ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::SelectedDevices));
    // State is raised before ViewDescriptor, and each just once.
    EXPECT_EQ(changes, (std::vector<std::string>{"State", "ViewDescriptor"}));
    // Connected: the choice is fixed.
    m_vm.SelectForUpdate(stage, false);
    EXPECT_EQ(m_factory.DeviceManagerVm().Devices().size(), 2u);

    m_vm.CmdUpdate().Execute();
    EXPECT_EQ(m_vm.State(), UpdaterState::Updating);
    EXPECT_EQ(m_run.starts, 1);
    EXPECT_EQ(DeviceVmAt(0).UpdatingState(), UpdatingState::Updating);

    // One failed, the other still busy: the page goes on updating.
    Made(0)->Finish(DeviceUpdateState::Failed);
    // The fake run's state is set by hand and does not follow the devices. Here one device has
    // failed but the run has not ended, so the page must stay in Updating while that device's row
    // already shows Failed.
    m_vm.Refresh(1000);
    EXPECT_EQ(m_vm.State(), UpdaterState::Updating);
    EXPECT_EQ(DeviceVmAt(0).UpdatingState(), UpdatingState::Failed);
    Made(1)->Finish(DeviceUpdateState::Success);
    // Now the run itself reports its end. The page takes its result from the run at the next
    // Refresh, and one failed device out of two makes it Failure.
    m_run.state = DeviceUpdateState::Failed;
    m_vm.Refresh(2000);
    EXPECT_EQ(m_vm.State(), UpdaterState::Failure);
    EXPECT_EQ(DeviceVmAt(1).UpdatingState(), UpdatingState::Success);

    // In Failure the same command acts as OK. It goes back to the selector page and leaves both
    // devices chosen, ready for another try.
    m_vm.CmdUpdate().Execute();
    EXPECT_EQ(m_vm.State(), UpdaterState::Idle);
    EXPECT_EQ(m_vm.ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::DeviceSelector));
    EXPECT_EQ(m_factory.DeviceManagerVm().Devices().size(), 2u);
    EXPECT_TRUE(stage->IsSelected());
}

TEST_F(UpdaterVmTest, CancellingWhileUpdatingFailsAtOnce)
{
    auto stage = Found(1, "Stage");
    m_vm.SelectForUpdate(stage, true);
    // The first call goes from Idle to Ready and the second from Ready to Updating.
    m_vm.CmdUpdate().Execute();
    m_vm.CmdUpdate().Execute();
    ASSERT_EQ(m_vm.State(), UpdaterState::Updating);
    m_vm.Cancel(); // the cancel button does nothing outside Ready
    EXPECT_EQ(m_vm.State(), UpdaterState::Updating);

    // While updating, the command itself is the way to cancel. Failure is expected without a
    // Refresh in between, so the page does not wait for the run to report.
    m_vm.CmdUpdate().Execute();
    EXPECT_EQ(m_vm.State(), UpdaterState::Failure);
    EXPECT_EQ(m_run.cancels, 1);
    EXPECT_EQ(DeviceVmAt(0).UpdatingState(), UpdatingState::Failed);
}

TEST_F(UpdaterVmTest, AnIdleRunResultIsAFailureAndCancelInReadyGoesBack)
{
    auto stage = Found(1, "Stage");
    m_vm.SelectForUpdate(stage, true);
    m_vm.CmdUpdate().Execute();
    // Going back keeps the device chosen, which is why two more calls to the command are enough to
    // reach Updating again below.
    m_vm.Cancel();
    EXPECT_EQ(m_vm.State(), UpdaterState::Idle);
    EXPECT_EQ(m_vm.ViewDescriptor().viewType, static_cast<std::int32_t>(ViewType::DeviceSelector));

    m_vm.CmdUpdate().Execute();
    m_vm.CmdUpdate().Execute();
    m_run.state = DeviceUpdateState::Idle; // the directory could not be refreshed
    // A run that falls back to Idle has no result of its own to give. The page must still leave
    // Updating, so it counts this as a failure.
    m_vm.Refresh(1000);
    EXPECT_EQ(m_vm.State(), UpdaterState::Failure);
}

TEST_F(UpdaterVmTest, RefreshPollsTheDevicesAndDiscoveryAndLeavingDeselectsAll)
{
    auto stage = Found(1, "Stage");
    m_vm.Activate();
    EXPECT_EQ(m_discovery.calls.back(), "activate");
    m_vm.SelectForUpdate(stage, true);
    m_vm.Refresh(5000);
    // The tick passed to Refresh is handed on unchanged to discovery.
    EXPECT_EQ(m_discovery.calls.back(), "refresh 5000");

    m_vm.Deactivate();
    EXPECT_EQ(m_discovery.calls.back(), "deactivate");
    // Leaving the page must clear the mark on the descriptor too, because the descriptor belongs
    // to the discovery list and outlives the choice.
    EXPECT_FALSE(stage->IsSelected());
}

TEST_F(UpdaterVmTest, ProgressIsShownAndAnsweredWithTheNextBlock)
{
    // A device whose progress and next block the test sees.
    class Counting final : public Vt::Updater::Models::IDevice
    {
    public:
        FakeUpdaterDevice inner{"Stage", 174};
        int continues = 0;
        Vt::Lib::Event<std::uint32_t> progress;
        const Vt::Lib::Event<DeviceUpdateState>& OnStateChanged() const override
        {
            return inner.OnStateChanged();
        }
        const Vt::Lib::Event<std::uint32_t>& OnProgressPercent() const override { return progress; }
        std::uint32_t ProductId() const override { return 174; }
        const std::string& FriendlyName() const override { return inner.FriendlyName(); }
        DeviceUpdateState State() const override { return inner.State(); }
        Vt::Updater::Models::UpdatePhase Phase() const override { return inner.Phase(); }
        void ArmUpdate() override { inner.ArmUpdate(); }
        void StartUpdating(Vt::Updater::Models::FirmwareImage image) override { inner.StartUpdating(image); }
        void ContinueUpdating() override { ++continues; }
        void CancelUpdate() override { inner.CancelUpdate(); }
        void FailUpdate(std::string reason) override { inner.FailUpdate(std::move(reason)); }
        const std::string& FailureReason() const override { return inner.FailureReason(); }
        const Vt::Lib::Event<>& OnRetrying() const override { return inner.OnRetrying(); }
        const Vt::Lib::Event<Vt::Device::Models::DeviceEvents>& OnDeviceEvent() const override
        {
            return inner.OnDeviceEvent();
        }
        const Vt::Device::Models::IDeviceIdentity& DeviceIdentity() const override
        {
            return inner.DeviceIdentity();
        }
        Vt::Device::Models::ConnectionState ConnectionState() const override
        {
            return inner.ConnectionState();
        }
        bool IsAlive() const override { return true; }
        Vt::Common::Endpoint MulticastEp() const override { return {}; }
        void SetPassword(std::string_view text) override { password = text; }
        void SetDesiredExclusiveAccess(bool) override {}
        void SetDesiredNoMeter(bool) override {}
        void Start() override {}
        void Stop() override {}
        void OnPoll(std::uint32_t) override {}
        std::string password;
    };
    auto device = std::make_shared<Counting>();
    auto descriptor = Found(1, "Stage");
    // Built directly on the test's own device, since the factory in this fixture would make a
    // FakeUpdaterDevice instead.
    Vt::Updater::ViewModels::Impl::DeviceVm vm(descriptor, device);
    std::vector<std::uint32_t> shown;
    // The handler reads the property while the change is being raised, so the new value must be
    // stored before the event. Raised too early, the list would lag one step behind and miss 55.
    auto sub = vm.PropertyChanged().Subscribe(
        [&](std::string_view name)
        {
            if (name == "ProgressPercent")
                shown.push_back(vm.ProgressPercent());
        });
    // The view is loaded before any progress is raised, as on the page.
    vm.OnViewLoaded();
    EXPECT_EQ(vm.UpdatingState(), UpdatingState::Ready);
    device->progress.Raise(10);
    device->progress.Raise(55);
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{10, 55}));
    // One request for the next block per progress report: two raises, two continues. If the view
    // model did not answer, the update would stop after its first block.
    EXPECT_EQ(device->continues, 2);
    // The view model passes the password to the device, whose fake setter stores it for this
    // check.
    vm.SetPassword("secret");
    EXPECT_EQ(device->password, "secret");
}

} // namespace
