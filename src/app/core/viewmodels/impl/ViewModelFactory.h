#pragma once
// The shell's view-model factory: holds the services handed in by the composition and makes
// the ones that live as long as the window content (the main frame's view model).
#include "app/core/viewmodels/IViewModelFactory.h"
#include "app/core/viewmodels/impl/MainFrameVm.h"
#include "vt/common/models/ILocalStorage.h"

#include <memory>

namespace ToberController::ViewModels::Impl {

class ViewModelFactory final : public IViewModelFactory
{
public:
    ViewModelFactory(Vt::Lib::ILogViewerVm& logViewerVm, std::shared_ptr<Vt::Products::IProductManager> productManager,
                     std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage);
    ViewModelFactory(const ViewModelFactory&) = delete;
    ViewModelFactory& operator=(const ViewModelFactory&) = delete;

    Impl::MainFrameVm& MainFrameVm() const override { return *m_mainFrameVm; }
    Vt::Lib::ILogViewerVm& LogViewerVm() const override { return m_logViewerVm; }
    Vt::Products::IProductManager& ProductManager() const override { return *m_productManager; }

private:
    Vt::Lib::ILogViewerVm& m_logViewerVm;
    std::shared_ptr<Vt::Products::IProductManager> m_productManager;
    std::shared_ptr<Vt::Common::Models::ILocalStorage> m_localStorage;
    std::unique_ptr<Impl::MainFrameVm> m_mainFrameVm;
};

} // namespace ToberController::ViewModels::Impl
