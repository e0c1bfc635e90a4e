#pragma once
// The TarnD's entry points: the device panel with its settings, presets, view models and views
// (Create), or the device model alone (CreateDevice), which is the old firmware's model for
// discovery variant 0.
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/models/impl/Device.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Devices::TarnD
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
    // Not started; no settings, password or presets. Either firmware's model is a TarnD
    // Models::IDevice too.
    static std::shared_ptr<Vt::Device::Models::Impl::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context);
};

} // namespace Devices::TarnD
