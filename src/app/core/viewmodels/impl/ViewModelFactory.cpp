#include "app/core/viewmodels/impl/ViewModelFactory.h"

#include <stdexcept>
#include <utility>

namespace ToberController::ViewModels::Impl {

ViewModelFactory::ViewModelFactory(Vt::Lib::ILogViewerVm& logViewerVm,
                                   std::shared_ptr<Vt::Products::IProductManager> productManager,
                                   std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage)
    : m_logViewerVm(logViewerVm), m_productManager(std::move(productManager)), m_localStorage(std::move(localStorage)),
      m_mainFrameVm(std::make_unique<Impl::MainFrameVm>(Vt::Common::AppPageType::Devices, false))
{
    if (!m_productManager || !m_localStorage)
        throw std::invalid_argument("ViewModelFactory needs the product manager and the local storage");
}

} // namespace ToberController::ViewModels::Impl
