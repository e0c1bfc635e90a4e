#pragma once
// The TarnE's entry points: the device panel with its settings, presets, view models and views
// (Create), or the device model alone (CreateDevice).
#include "devices/tarne/models/impl/Device.h"
#include "vt/device/controllers/IController.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Devices::TarnE
{

class Controller final : public Vt::Device::Controllers::Impl::Controller
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;

    Controller(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory);

    // The device is not started: its panel starts it when shown. Failures are not caught.
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
           Vt::Device::Controllers::ModuleContext context);
    // Not started; no settings, password or presets.
    static std::shared_ptr<Models::Impl::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context);
};

} // namespace Devices::TarnE
