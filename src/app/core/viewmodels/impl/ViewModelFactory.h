#pragma once
// The shell's view-model factory: holds the services handed in by the composition and makes
// the ones that live as long as the window content: the preset store on the local storage, the
// device factory on the preset store and the module context (the hub), and the main frame's
// view model.
#include "app/core/controllers/DeviceFactory.h"
#include "app/core/viewmodels/IViewModelFactory.h"
#include "app/core/viewmodels/impl/MainFrameVm.h"
#include "vt/common/models/ILocalStorage.h"

#include <memory>

namespace ToberController::ViewModels::Impl
{

class ViewModelFactory final : public IViewModelFactory
{
public:
    ViewModelFactory(Vt::Lib::ILogViewerVm& logViewerVm,
                     std::shared_ptr<Vt::Products::IProductManager> productManager,
                     std::shared_ptr<Vt::Discovery::ViewModels::IDiscoveryVm> discoveryVm,
                     std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage,
                     Vt::DevicesControl::PageClock clock, std::vector<Controllers::ModuleEntry> modules,
                     Vt::Device::Controllers::ModuleContext moduleContext = {});
    ViewModelFactory(const ViewModelFactory&) = delete;
    ViewModelFactory& operator=(const ViewModelFactory&) = delete;

    Impl::MainFrameVm& MainFrameVm() const override { return *m_mainFrameVm; }
    Vt::Lib::ILogViewerVm& LogViewerVm() const override { return m_logViewerVm; }
    Vt::Products::IProductManager& ProductManager() const override { return *m_productManager; }
    Vt::Device::Models::IPresetManager& PresetManager() const override { return *m_presetManager; }
    Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const override { return *m_discoveryVm; }
    Controllers::DeviceFactory& ControllerFactory() const override { return *m_controllerFactory; }
    const Vt::DevicesControl::PageClock& Clock() const override { return m_clock; }
    const Vt::Device::Controllers::ModuleContext& ModuleContext() const override { return m_moduleContext; }

private:
    Vt::Lib::ILogViewerVm& m_logViewerVm;
    std::shared_ptr<Vt::Products::IProductManager> m_productManager;
    std::shared_ptr<Vt::Discovery::ViewModels::IDiscoveryVm> m_discoveryVm;
    std::shared_ptr<Vt::Device::Models::IPresetManager> m_presetManager;
    std::unique_ptr<Controllers::DeviceFactory> m_controllerFactory;
    std::unique_ptr<Impl::MainFrameVm> m_mainFrameVm;
    Vt::DevicesControl::PageClock m_clock;
    Vt::Device::Controllers::ModuleContext m_moduleContext;
};

} // namespace ToberController::ViewModels::Impl
