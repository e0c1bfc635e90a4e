/*
 * Builds the long-lived services in the constructor: it checks what it was given, makes the preset
 * store, passes that to the device factory and then makes the main frame's view model.
 */
#include "app/core/viewmodels/impl/ViewModelFactory.h"

#include "app/core/models/impl/PresetManager.h"

#include <stdexcept>
#include <utility>

namespace ToberController::ViewModels::Impl
{

// The module context is copied into its member, not moved, because the device factory takes the
// parameter itself further down.
ViewModelFactory::ViewModelFactory(Vt::Lib::ILogViewerVm& logViewerVm,
                                   std::shared_ptr<Vt::Products::IProductManager> productManager,
                                   std::shared_ptr<Vt::Discovery::ViewModels::IDiscoveryVm> discoveryVm,
                                   std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage,
                                   Vt::DevicesControl::PageClock clock,
                                   std::vector<Controllers::ModuleEntry> modules,
                                   Vt::Device::Controllers::ModuleContext moduleContext)
    : m_logViewerVm(logViewerVm), m_productManager(std::move(productManager)),
      m_discoveryVm(std::move(discoveryVm)), m_clock(std::move(clock)), m_moduleContext(moduleContext)
{
    // Members are tested where the parameters have already been moved from; localStorage is still
    // the parameter, as it is moved only into the preset store.
    if (!m_productManager || !m_discoveryVm || !localStorage || !m_clock.timers || !m_clock.tickSource)
        throw std::invalid_argument("The shell's view models need every service and a clock");
    // Made before the device factory, which shares this store.
    m_presetManager = std::make_shared<Models::Impl::PresetManager>(std::move(localStorage));
    m_controllerFactory = std::make_unique<Controllers::DeviceFactory>(m_presetManager, std::move(modules),
                                                                       std::move(moduleContext));
    m_mainFrameVm = std::make_unique<Impl::MainFrameVm>(Vt::Common::AppPageType::Devices, false);
}

} // namespace ToberController::ViewModels::Impl
