// A module made of nothing but the framework's kit: the framework's device parts behind the
// typed device base, the panel builder with its default makers where they fit, and the preset
// factory over a one-row table of its own parts. Its panel opens over the real preset store.
#include "InstallationSupport.h"
#include "platform/qt/QtDispatcher.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/device/models/impl/BasicSettings.h"
#include "vt/device/models/impl/DeviceOf.h"
#include "vt/device/viewmodels/impl/ControlVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/NamePlate.h"
#include "vt/device/views/ViewFactory.h"
#include "vt/products/ProductInfo.h"

#include <QTest>

#include <gtest/gtest.h>

namespace DeviceViewTests
{
namespace
{

namespace Impl = Vt::Device::Models::Impl;

// The builder gets this row as the module's preset parts, and it comes out at the end of the
// product's list with its name and type unchanged. At namespace scope it outlives every panel
// built from it.
const std::array<Vt::Device::Models::PresetDescriptor, 1> cLampParts{{{2, "Lamp settings", false}}};

// A status with no block of its own, and the framework's reports only.
class LampStatus final : public Impl::StatusReceiver
{
public:
    LampStatus() : StatusReceiver(0, 0) {}
};

class LampDevice final : public Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState>
{
public:
    // Builds the device information first and then hands it to the private constructor, because
    // both the device state and the base class need the same object. The lists are empty, so this
    // device offers no filters, rates or clock sources to choose from.
    explicit LampDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
        : LampDevice(std::make_shared<Vt::Device::Models::DeviceInfo>(
              std::move(identity), 0, 2, std::vector<Vt::Device::Types::AdcFilter>{},
              std::vector<Vt::Device::Types::DacFilter>{}, std::vector<Vt::Device::Types::Srate>{},
              std::vector<Vt::Device::Types::ClockSource>{}, false, false))
    {
    }

private:
    // The info pointer is copied to the base and not moved, since the same argument list also
    // reads *info. The order in which arguments are evaluated is not fixed, so a move could empty
    // the pointer before it is read.
    explicit LampDevice(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info)
        : DeviceOf(std::make_unique<Impl::CommandSender>(),
                   std::make_unique<Impl::DeviceState>(std::make_unique<LampStatus>(), *info), info, nullptr)
    {
    }
};

// The framework's view factory holds its view models by reference; this one keeps them.
class LampViewFactory final : public Vt::Device::Views::ViewFactory
{
public:
    // The base is initialised before the members, so it takes its references while the parameters
    // still hold the objects. Moving the pointers afterwards does not move the objects, and the
    // references stay good.
    LampViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> functions,
                    std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
        : ViewFactory(*functions, *controlVm), m_functions(std::move(functions)),
          m_controlVm(std::move(controlVm))
    {
    }

private:
    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_functions;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

// Ties the built panel to one descriptor and is made through Create, because building the panel is
// asynchronous and a constructor cannot await.
class LampController final : public Vt::Device::Controllers::Impl::Controller
{
public:
    using Builder =
        Vt::Device::Controllers::Impl::PanelBuilder<Impl::BasicSettings, LampDevice,
                                                    ViewModels::Impl::ControlVm,
                                                    ViewModels::Impl::FunctionVmFactory, LampViewFactory>;

    // The base gets a copy of controlVm because it is initialised first and the member still needs
    // the pointer. Inside the parentheses the name means the parameter, not the member.
    LampController(std::shared_ptr<ViewModels::IDeviceDescriptorVm> descriptor,
                   std::shared_ptr<ViewModels::Impl::ControlVm> controlVm,
                   std::shared_ptr<LampViewFactory> views)
        : Controller(std::move(descriptor), controlVm, std::move(views)), controlVm(std::move(controlVm))
    {
    }

    // The parameters are taken by value so that the coroutine keeps its own copies. References
    // could be gone by the time it resumes after the await.
    static Vt::Lib::Task<std::shared_ptr<LampController>>
    Create(std::shared_ptr<ViewModels::IDeviceDescriptorVm> descriptor,
           std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager)
    {
        Builder::Makers makers{
            .device = [](const std::shared_ptr<ViewModels::IDeviceDescriptorVm>& d)
            { return std::make_shared<LampDevice>(MakeIdentity(*d)); },
            .presetParts = cLampParts,
            .functions =
                [](std::shared_ptr<LampDevice> device, ViewModels::Impl::ControlVm& control) {
                    // The function view models share the control view model's navigator, so a page
                    // opened from one of them moves the same panel.
                    return std::make_shared<ViewModels::Impl::FunctionVmFactory>(std::move(device), 0,
                                                                                 control.Navigator());
                },
        };
        // The descriptor is copied here because the controller needs it after the await. The
        // preset manager and the makers are not used again and can be moved.
        auto panel = co_await Builder::Build(descriptor, std::move(presetManager), std::move(makers));
        co_return std::make_shared<LampController>(std::move(descriptor), std::move(panel.controlVm),
                                                   std::move(panel.viewFactory));
    }

    std::shared_ptr<ViewModels::Impl::ControlVm> controlVm;
};

class ModuleKitTest : public ::testing::Test
{
protected:
    // The dispatcher has to be in place before the test makes its Installation, whose preset store
    // comes back to the UI thread through it. TearDown takes it out again, so no later test runs
    // on this one's.
    void SetUp() override
    {
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
    }
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    // Belongs to the fixture, so the folder outlasts the Installation that the test body makes in
    // it.
    Platform::TempDir m_dir;
};

TEST_F(ModuleKitTest, AModuleOfTheKitAloneGetsAWorkingPanelWithItsOwnPresetPart)
{
    Installation installation(m_dir.Path());
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo =
        std::make_shared<Vt::Products::ProductInfo>(900, "LAMP", Vt::Products::HipType{}, 0, 1, 1, 0, 0);
    descriptor->m_hostName = "lamp-01";
    descriptor->m_friendlyName = "Stage Lamp";
    descriptor->m_isFake = true;

    // Await keeps the event loop running until the panel is built, for up to five seconds.
    // Blocking here instead would keep the store's answers from being delivered.
    auto controller = Installation::Await(LampController::Create(descriptor, installation.manager));
    ASSERT_NE(controller, nullptr);

    // The product's presets: the framework's parts, then the module's one row.
    const auto& parts = controller->controlVm->PresetsVm()->SelectedPresetVm().Parts();
    // An empty list must end the test here, since back() on it is undefined.
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.back().name, "Lamp settings");
    EXPECT_EQ(parts.back().type, 2);

    std::unique_ptr<QWidget> window(controller->ViewFactory().CreateView(controller->ViewDescriptor()));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(900, 500);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(panel->Plate()->Caption().toString(), "Stage Lamp");
    // The views go before the controller closes, because they work on view models that the
    // controller keeps alive.
    window.reset();
    controller->Close();
}

} // namespace
} // namespace DeviceViewTests
