/*
 * Assembles the controller of a TarnE device. Create gives the shared panel builder the parts that
 * differ for this device, waits for the finished panel, and wraps its control view model and view
 * factory in a Controller. The device model itself comes from CreateDevice, which the builder
 * reaches through a callback.
 */
#include "devices/tarne/Controller.h"

#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarne/models/PresetParts.h"
#include "devices/tarne/models/impl/PresetSet.h"
#include "devices/tarne/viewmodels/impl/ControlVm.h"
#include "devices/tarne/viewmodels/impl/FunctionVmFactory.h"
#include "devices/tarne/views/ViewFactory.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnE
{

using Builder =
    Vt::Device::Controllers::Impl::PanelBuilder<TarnCommon::Models::Impl::DeviceSettings,
                                                Models::Impl::Device, ViewModels::Impl::ControlVm,
                                                ViewModels::Impl::FunctionVmFactory, Views::ViewFactory>;

Controller::Controller(DescriptorPtr descriptor,
                       std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
                       std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
    : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                std::move(viewFactory))
{
}

// The parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
// The device callback likewise captures a copy of context and needs nothing from the caller.
Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller::Create(DescriptorPtr descriptor,
                   std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                   Vt::Device::Controllers::ModuleContext context)
{
    // A local, not a temporary of the awaited call: g++ 12 destroys such temporaries twice.
    Builder::Makers makers{.device = [context](const DescriptorPtr& d) { return CreateDevice(d, context); },
                           .presetParts = Models::cPresetParts,
                           .emptyPreset = [] { return std::make_shared<Models::Impl::PresetSet>(); }};
    // The descriptor is passed without a move because the controller below still needs it; the
    // preset manager and the makers are not used again and are moved.
    auto panel = co_await Builder::Build(descriptor, std::move(presetManager), std::move(makers));
    co_return std::make_shared<Controller>(std::move(descriptor), std::move(panel.controlVm),
                                           std::move(panel.viewFactory));
}

std::shared_ptr<Models::Impl::Device>
Controller::CreateDevice(const DescriptorPtr& descriptor,
                         const Vt::Device::Controllers::ModuleContext& context)
{
    // The descriptor goes through NotNull before MakeIdentity uses it. From the context, the
    // device takes just the hub.
    return std::make_shared<Models::Impl::Device>(MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")),
                                                  context.hub);
}

} // namespace Devices::TarnE
