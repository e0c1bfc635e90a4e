#pragma once
// Builds the group control page anew on every visit: its device manager, device selector, the
// page's view model, view factory and the page. Discovery, the product table and the device
// factory are the shell's and shared; what the page builds goes with it. (The composer makes
// widgets, so it lives with the views.)
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/device/controllers/IDeviceFactory.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/products/IProductManager.h"

class QWidget;

namespace Vt::GroupControl
{

class Composer
{
public:
    Composer() = delete;

    // Every argument outlives the page; clock: the page's timers and tick count.
    static QWidget* CreateMainPage(Vt::Device::Controllers::IDeviceFactory& deviceFactory,
                                   Vt::Products::IProductManager& productManager,
                                   Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                   Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                   const Vt::DevicesControl::PageClock& clock);
};

} // namespace Vt::GroupControl
