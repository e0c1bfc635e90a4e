/*
 * Wires one page from the inside out: device manager, device selector, view model factory, view
 * factory, page.
 */
#include "vt/devicescontrol/views/Composer.h"

#include "vt/devicescontrol/viewmodels/impl/ViewModelFactory.h"
#include "vt/devicescontrol/views/ViewFactory.h"

#include <memory>

namespace Vt::DevicesControl
{

QWidget* Composer::CreateMainPage(Vt::Device::Controllers::IDeviceFactory& deviceFactory,
                                  Vt::Products::IProductManager& productManager,
                                  Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                  Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                  Vt::Lib::AppSettings::ISetter& settingsSetter, const PageClock& clock,
                                  Views::OtherPages otherPages)
{
    using namespace ViewModels::Impl;
    auto deviceManager = std::make_unique<DeviceManagerVm>(deviceFactory);
    // The selector takes a reference to the manager, so it must be made before the pointer is
    // moved from below. Moving the unique_ptr hands over ownership but leaves the manager at the
    // same address, so that reference stays good.
    auto deviceSelector = std::make_unique<DeviceSelectorVm>(discoveryVm, productManager, *deviceManager);
    auto viewModelFactory = std::make_shared<ViewModelFactory>(
        mainFrameVm, discoveryVm, std::move(deviceManager), std::move(deviceSelector), settingsSetter);
    // The view factory is given shared ownership of the view models, so they do not end with this
    // function's local pointer.
    auto viewFactory = std::make_shared<Views::ViewFactory>(viewModelFactory, clock, otherPages);
    // The page keeps its factories (and with them its view models) alive.
    return viewFactory->CreateView(static_cast<std::int32_t>(ViewModels::ViewType::MainPage));
}

} // namespace Vt::DevicesControl
