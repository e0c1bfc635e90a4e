#include "vt/updater/views/Composer.h"

#include "vt/updater/models/impl/DeviceFactory.h"
#include "vt/updater/models/impl/Updater.h"
#include "vt/updater/viewmodels/ViewType.h"
#include "vt/updater/viewmodels/impl/ViewModelFactory.h"
#include "vt/updater/views/ViewFactory.h"

#include <memory>

namespace Vt::Updater
{

namespace
{

// What one visit of the page builds, in the order it is built (and released backwards).
struct PageSet
{
    PageSet(Vt::Products::IProductManager& productManager,
            Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
            Vt::Device::Controllers::ModuleContext context, std::function<std::uint32_t()> deviceTicks)
        // The shell's product manager outlives the page: the updater only borrows it.
        : updater(std::shared_ptr<Vt::Products::IProductManager>(std::shared_ptr<void>(), &productManager)),
          deviceFactory(std::move(context), std::move(deviceTicks)),
          viewModelFactory(deviceFactory, discoveryVm, productManager, updater)
    {
    }

    Models::Impl::Updater updater;
    Models::Impl::DeviceFactory deviceFactory;
    ViewModels::Impl::ViewModelFactory viewModelFactory;
};

} // namespace

QWidget* Composer::CreateMainPage(Vt::Products::IProductManager& productManager,
                                  Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                  Vt::Common::ViewModels::IMainFrameVm& mainFrameVm,
                                  Vt::Device::Controllers::ModuleContext context,
                                  const Vt::DevicesControl::PageClock& clock,
                                  std::function<std::uint32_t()> deviceTicks)
{
    auto set =
        std::make_shared<PageSet>(productManager, discoveryVm, std::move(context), std::move(deviceTicks));
    ViewModels::IViewModelFactory& viewModels = set->viewModelFactory;
    auto viewFactory = std::make_shared<Views::ViewFactory>(viewModels, mainFrameVm, clock, std::move(set));
    // The page keeps its factories (and with them its view models) alive.
    return viewFactory->CreateView(static_cast<std::int32_t>(ViewModels::ViewType::MainPage));
}

} // namespace Vt::Updater
