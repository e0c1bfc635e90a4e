#pragma once
// How the pages reach the long-lived services of the shell: the main frame's view model, the
// log, the product catalogue, the preset store, the discovered-device list and the device
// factory, and the clock of the pages' timers. Each is made once, with the factory, and never
// replaced.
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/device/controllers/IDeviceFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/lib/ILogViewerVm.h"
#include "vt/products/IProductManager.h"

namespace ToberController::ViewModels
{

class IViewModelFactory
{
public:
    virtual ~IViewModelFactory() = default;

    virtual Vt::Common::ViewModels::IMainFrameVm& MainFrameVm() const = 0;
    virtual Vt::Lib::ILogViewerVm& LogViewerVm() const = 0;
    virtual Vt::Products::IProductManager& ProductManager() const = 0;
    virtual Vt::Device::Models::IPresetManager& PresetManager() const = 0;
    virtual Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const = 0;
    virtual Vt::Device::Controllers::IDeviceFactory& ControllerFactory() const = 0;
    virtual const Vt::DevicesControl::PageClock& Clock() const = 0;
    // What the device models of the pages are made with (the hub).
    virtual const Vt::Device::Controllers::ModuleContext& ModuleContext() const = 0;
};

} // namespace ToberController::ViewModels
