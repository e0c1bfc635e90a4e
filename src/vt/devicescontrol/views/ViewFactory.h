#pragma once
// The views of one devices page, each new on the page's view model for it. The settings
// selector builds its panes through this factory too.
#include "vt/common/views/IViewFactory.h"
#include "vt/devicescontrol/viewmodels/IViewModelFactory.h"

#include <memory>

namespace Vt::DevicesControl::Views {

class ViewFactory final : public Vt::Common::Views::ViewFactory
{
public:
    // hasMaintenancePage: whether the maintenance pane may offer the way to that page.
    explicit ViewFactory(std::shared_ptr<ViewModels::IViewModelFactory> viewModelFactory, bool hasMaintenancePage = false);

    using Vt::Common::Views::ViewFactory::CreateView;
    // viewType: a ViewModels::ViewType. MainPage is made by the composer (it needs the clock);
    // a view type outside the page's is an error (std::invalid_argument). A pane that this
    // build does not have yet gives null.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    const std::shared_ptr<ViewModels::IViewModelFactory>& ViewModelFactory() const { return m_viewModelFactory; }

private:
    std::shared_ptr<ViewModels::IViewModelFactory> m_viewModelFactory;
    bool m_hasMaintenancePage;
};

} // namespace Vt::DevicesControl::Views
