#include "vt/devicescontrol/views/Composer.h"

#include "vt/devicescontrol/viewmodels/impl/ViewModelFactory.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/ViewFactory.h"

#include <memory>

namespace Vt::DevicesControl {

QWidget* Composer::CreateMainPage(Vt::Device::Controllers::IDeviceFactory& deviceFactory,
                                  Vt::Products::IProductManager& productManager,
                                  Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                  Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                  Vt::Lib::AppSettings::ISetter& settingsSetter, const PageClock& clock,
                                  OtherPages otherPages)
{
    using namespace ViewModels::Impl;
    auto deviceManager = std::make_unique<DeviceManagerVm>(deviceFactory);
    auto deviceSelector = std::make_unique<DeviceSelectorVm>(discoveryVm, productManager, *deviceManager);
    auto viewModelFactory = std::make_shared<ViewModelFactory>(mainFrameVm, discoveryVm, std::move(deviceManager),
                                                               std::move(deviceSelector), settingsSetter);
    auto viewFactory = std::make_shared<Views::ViewFactory>(viewModelFactory, otherPages.maintenance);
    // The page keeps its factories (and with them its view models) alive.
    return new Views::MainPage(viewModelFactory->MainPageVm(), mainFrameVm, *viewFactory, clock, otherPages.groupControl,
                               viewFactory);
}

} // namespace Vt::DevicesControl
