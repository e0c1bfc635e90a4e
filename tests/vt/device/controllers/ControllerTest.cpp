// The controller the shell holds for an open device: its panel view and every call handed to
// the control view model, against the simulated device over loopback.
#include "vt/device/controllers/impl/Controller.h"
#include "support/FakeSettings.h"
#include "support/LoopbackDeviceFixture.h"
#include "vt/device/models/IPreset.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::ViewModels::Impl::ControlVm;

// Stands in for the view factory where no widgets are needed. The using declaration keeps the base
// overloads of CreateView visible, which the override would otherwise hide.
class NoViews final : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t, Vt::Lib::INotifyPropertyChanged*) override { return nullptr; }
};

// A module's controller adds nothing to the base.
class ModuleController final : public Vt::Device::Controllers::Impl::Controller
{
public:
    ModuleController(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<ControlVm> control,
                     std::shared_ptr<Vt::Common::Views::IViewFactory> views)
        : Controller(std::move(descriptor), std::move(control), std::move(views))
    {
    }
};

class ControllerTest : public LoopbackDeviceFixture
{
protected:
    // Builds the device, view model and controller in the order they depend on each other, then
    // starts the device, since constructing the controller doesn't stand in for the panel being
    // shown.
    void OpenController()
    {
        Build();
        // Points the descriptor at the simulator's address and port, which are known only after
        // Build.
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());
        m_control =
            std::make_shared<ControlVm>(m_device, m_descriptor, nullptr, std::make_shared<FakeSettings>());
        m_controller = std::make_unique<ModuleController>(m_descriptor, m_control, m_views);
        m_control->StartDevice(); // the panel was shown
    }

    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor = StageLeftDescriptor();
    std::shared_ptr<NoViews> m_views = std::make_shared<NoViews>();
    std::shared_ptr<ControlVm> m_control;
    std::unique_ptr<Vt::Device::Controllers::IController> m_controller;
};

TEST_F(ControllerTest, ShowsTheDevicePanelAndPollsTheDevice)
{
    OpenController();
    const auto view = m_controller->ViewDescriptor();
    EXPECT_EQ(view.viewType, Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::DevicePanel));
    EXPECT_EQ(view.viewModel, nullptr);
    // Compares addresses: the controller must hand back the very objects it was given, not equal
    // copies.
    EXPECT_EQ(&m_controller->ViewFactory(), m_views.get());
    EXPECT_EQ(m_controller->DeviceDescriptor().get(), m_descriptor.get());

    m_controller->OnPoll(1000);
    // The request reaching the simulator and the answer reaching the model are separate steps, so
    // both are awaited before IsAlive is read.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpGetConfig, 1));
    ASSERT_TRUE(PumpUntil([&] { return m_configAnswers.load() == 1; }));
    EXPECT_TRUE(m_control->IsAlive());
}

TEST_F(ControllerTest, CloseStopsTheDeviceAndDisposingReleasesIt)
{
    OpenController();
    EXPECT_TRUE(m_device->IsRunning());
    m_controller->Close();
    EXPECT_FALSE(m_device->IsRunning());

    // Starts the device again so that the final check shows disposal stopping it, not the earlier
    // Close.
    m_control->StartDevice();
    std::weak_ptr<ControlVm> control = m_control;
    // The fixture's own reference has to go first; then the controller holds the last one, and the
    // weak pointer expires only if nothing else kept the view model.
    m_control.reset();
    m_controller.reset();
    EXPECT_TRUE(control.expired());
    EXPECT_FALSE(m_device->IsRunning());
}

TEST_F(ControllerTest, APresetFromTheDevicesCurrentState)
{
    OpenController();
    auto unit = m_sim->UnitSettings();
    unit.adc = 1;
    unit.dac = 4;
    unit.srateChoice = 4;
    unit.clockSourceChoice = 3;
    m_sim->SetUnitSettings(unit);
    // The preset is made from the state the model has received, so the simulator's new settings
    // must be polled and reported before GetPreset is called.
    ASSERT_TRUE(PollAndAnswer());
    ASSERT_TRUE(SyncReports());
    const auto preset = m_controller->GetPreset("Show");
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Name(), "Show");
    // The audio settings part: type 0, one word of adc, dac, sample rate and clock choices.
    EXPECT_EQ(preset->GetSelectedParts(1, 0), (Bytes{0, 0, 1, 0, 1, 4, 4, 3}));
}

} // namespace
