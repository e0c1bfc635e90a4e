#pragma once
// Builds the maintenance page anew on every visit: an updater on the product manager, an
// updater device factory on the hub handed in, the page's view models, its view factory and
// the page. Nothing of a former visit is kept (no cached image, no chosen device). (The
// composer makes widgets, so it lives with the views.)
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/products/IProductManager.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace Vt::Updater
{

class Composer
{
public:
    Composer() = delete;

    // Every argument outlives the page. context: the hub the updater's devices use. clock: the
    // page's timer and tick count. deviceTicks: the tick of the devices' replies and sends (the
    // system's when empty).
    static QWidget* CreateMainPage(Vt::Products::IProductManager& productManager,
                                   Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                   Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                   Vt::Device::Controllers::ModuleContext context,
                                   const Vt::DevicesControl::PageClock& clock,
                                   std::function<std::uint32_t()> deviceTicks = {});
};

} // namespace Vt::Updater
