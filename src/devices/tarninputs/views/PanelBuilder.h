#pragma once
// What every input unit's Controller::Create builds, in this order: the device's settings record
// restored from its storage, the device model, the product's presets and their view model, the
// control view model, the function view-model factory and the view factory.
#include "devices/tarninputs/models/impl/Device.h"
#include "devices/tarninputs/viewmodels/impl/ControlVm.h"
#include "devices/tarninputs/views/ViewFactory.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/Task.h"

#include <functional>
#include <memory>

namespace Devices::TarnInputs::Views
{

class PanelBuilder
{
public:
    using DeviceMaker = std::function<std::shared_ptr<Models::Impl::Device>(
        const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>&)>;

    // The parts the model's controller is made of.
    struct Panel
    {
        std::shared_ptr<ViewModels::Impl::ControlVm> controlVm;
        std::shared_ptr<ViewFactory> viewFactory;
    };

    PanelBuilder() = delete;

    // A settings file that cannot be had leaves the device with a record in memory (the store
    // logs it); presets that cannot be had, or any other failure, fault the task and nothing
    // is kept.
    static Vt::Lib::Task<Panel> Build(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                                      std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                                      DeviceMaker createDevice);
};

} // namespace Devices::TarnInputs::Views
