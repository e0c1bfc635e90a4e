#pragma once
// The Orvik's entry points: the device panel with its settings, presets, view models and views
// (Create), or the device model alone for group control (CreateDevice), over the descriptor's
// identity (its demonstration flag included); the caller starts and stops it.
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/impl/ControlVm.h"
#include "devices/orvik/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Devices::Orvik
{

namespace Views
{
class ViewFactory;
}

class Controller final : public Vt::Device::Controllers::Impl::Controller
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;
    using Builder =
        Vt::Device::Controllers::Impl::PanelBuilder<Models::Impl::DeviceSettings, Models::Impl::Device,
                                                    ViewModels::Impl::ControlVm,
                                                    ViewModels::Impl::FunctionVmFactory, Views::ViewFactory>;

    Controller(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
        : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                    std::move(viewFactory))
    {
    }

    // On the UI thread. The device is not started: its panel starts it when shown. A failing
    // step faults the task and nothing is kept or started.
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
           Vt::Device::Controllers::ModuleContext context);
    // As Create, with the makers of the parts given (the device maker is the module's).
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
           Vt::Device::Controllers::ModuleContext context, Builder::Makers makers);
    // Not started; no settings, password or presets. Throws std::invalid_argument for no
    // descriptor.
    static std::shared_ptr<Models::Impl::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context);
};

} // namespace Devices::Orvik
