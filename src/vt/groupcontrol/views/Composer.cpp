/*
 * Wires the shell's shared services into a view model factory, wraps that in a view factory
 * together with the main frame and clock, and asks the view factory for the page by its view type
 * number.
 */
#include "vt/groupcontrol/views/Composer.h"

#include "vt/groupcontrol/views/ViewFactory.h"

#include <memory>

namespace Vt::GroupControl
{

QWidget* Composer::CreateMainPage(Vt::Device::Controllers::IDeviceFactory& deviceFactory,
                                  Vt::Products::IProductManager& productManager,
                                  Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                  Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                  const Vt::DevicesControl::PageClock& clock)
{
    auto viewModelFactory =
        std::make_shared<ViewModels::Impl::ViewModelFactory>(deviceFactory, discoveryVm, productManager);
    // The local view model factory pointer is given up by the move, so nothing after this line may
    // use it.
    auto viewFactory = std::make_shared<Views::ViewFactory>(std::move(viewModelFactory), mainFrameVm, clock);
    // The page keeps its factories (and with them its view models) alive.
    return viewFactory->CreateView(static_cast<std::int32_t>(ViewModels::ViewType::MainPage));
}

} // namespace Vt::GroupControl
