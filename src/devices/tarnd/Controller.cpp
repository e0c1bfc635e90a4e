/*
 * Builds the controller of a TarnD from its discovery descriptor. Create gives the framework's
 * panel builder a device factory and the preset parts, awaits the finished panel, and moves the
 * panel's control view model and view factory into a new controller. The device factory leads back
 * to CreateDevice, which chooses the model by the descriptor's variant.
 */
#include "devices/tarnd/Controller.h"

#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarnd/models/PresetParts.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "devices/tarnd/viewmodels/impl/ControlVm.h"
#include "devices/tarnd/viewmodels/impl/FunctionVmFactory.h"
#include "devices/tarnd/views/ViewFactory.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnD
{

namespace
{

using Builder =
    Vt::Device::Controllers::Impl::PanelBuilder<TarnCommon::Models::Impl::DeviceSettings,
                                                Vt::Device::Models::Impl::Device, ViewModels::Impl::ControlVm,
                                                ViewModels::Impl::FunctionVmFactory, Views::ViewFactory>;

} // namespace

Controller::Controller(DescriptorPtr descriptor,
                       std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
                       std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
    : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                std::move(viewFactory))
{
}

// The parameters are taken by value because a coroutine keeps its own copies in its frame; a
// reference could dangle if the caller's object went away while the build is suspended.
Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller::Create(DescriptorPtr descriptor,
                   std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                   Vt::Device::Controllers::ModuleContext context)
{
    // A local, not a temporary of the awaited call: g++ 12 destroys such temporaries twice.
    Builder::Makers makers{.device = [context](const DescriptorPtr& d) { return CreateDevice(d, context); },
                           .presetParts = Models::cPresetParts};
    // The descriptor is passed without a move because the controller still needs it after the
    // await; the preset manager is not used again here.
    auto panel = co_await Builder::Build(descriptor, std::move(presetManager), std::move(makers));
    co_return std::make_shared<Controller>(std::move(descriptor), std::move(panel.controlVm),
                                           std::move(panel.viewFactory));
}

std::shared_ptr<Vt::Device::Models::Impl::Device>
Controller::CreateDevice(const DescriptorPtr& descriptor,
                         const Vt::Device::Controllers::ModuleContext& context)
{
    // The null check has to come before the variant is read through the pointer. The identity is
    // made once, ahead of the choice, as both models take it.
    auto identity = MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor"));
    if (descriptor->VariantId() == 0)
        return std::make_shared<Models::Impl::Legacy::Device>(std::move(identity), context.hub);
    return std::make_shared<Models::Impl::Device>(std::move(identity), context.hub);
}

} // namespace Devices::TarnD
