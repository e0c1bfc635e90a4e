#pragma once
// Opens devices by product: the module that knows the descriptor's product builds them.
#include "vt/device/controllers/IController.h"
#include "vt/device/models/IDevice.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Vt::Device::Controllers
{

class IDeviceFactory
{
public:
    virtual ~IDeviceFactory() = default;

    // The device with its settings, presets, view models and views; null for a product
    // without a module.
    virtual Vt::Lib::Task<std::shared_ptr<IController>>
    CreateController(std::shared_ptr<ViewModels::IDeviceDescriptorVm> descriptor) = 0;
    // The device model alone (not started, no settings, no presets, no views); null for a
    // product without a module.
    virtual std::shared_ptr<Models::IDevice>
    CreateDevice(std::shared_ptr<ViewModels::IDeviceDescriptorVm> descriptor) = 0;
};

} // namespace Vt::Device::Controllers
