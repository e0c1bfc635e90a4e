#pragma once
// TarnB's entry points: the device panel with its settings, presets, view models and views
// (Create), or the device model alone (CreateDevice).
#include "devices/tarninputs/models/impl/Device.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/lib/Task.h"

namespace Devices::TarnB
{

class Controller final : public Vt::Device::Controllers::Impl::Controller
{
public:
    Controller(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
               std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory);

    // The device is not started: its panel starts it when shown. Failures are not caught.
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
           std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager);
    // Not started; no settings, password or presets.
    static std::shared_ptr<TarnInputs::Models::Impl::Device>
    CreateDevice(const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& descriptor);
};

} // namespace Devices::TarnB
