#pragma once
// Builds the devices page anew on every visit: its device manager, device selector, view
// models, view factory and the page. Discovery and the shell's services are shared; what the
// page builds goes with it. (The composer makes widgets, so it lives with the views.)
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/device/controllers/IDeviceFactory.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/devicescontrol/views/ViewFactory.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/products/IProductManager.h"

class QWidget;

namespace Vt::DevicesControl
{

class Composer
{
public:
    Composer() = delete;

    // Every argument outlives the page.
    static QWidget* CreateMainPage(Vt::Device::Controllers::IDeviceFactory& deviceFactory,
                                   Vt::Products::IProductManager& productManager,
                                   Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                   Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                   Vt::Lib::AppSettings::ISetter& settingsSetter, const PageClock& clock,
                                   Views::OtherPages otherPages = Views::OtherPages());
};

} // namespace Vt::DevicesControl
