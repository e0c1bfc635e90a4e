#pragma once
// The views of one visit of the maintenance page: the page, its device list, the chosen
// devices' column and one device's panel.
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/updater/viewmodels/IViewModelFactory.h"

#include <memory>

namespace Vt::Updater::Views
{

class ViewFactory final : public Vt::Common::Views::ViewFactory,
                          public std::enable_shared_from_this<ViewFactory>
{
public:
    // Held by a shared pointer: the page it makes keeps it alive, and with it keepAlive (what
    // the view models live in). The navigator outlives the page.
    ViewFactory(ViewModels::IViewModelFactory& viewModelFactory,
                Vt::Common::ViewModels::IAsyncNavigator& navigator, Vt::DevicesControl::PageClock clock,
                std::shared_ptr<void> keepAlive);
    ViewFactory(const ViewFactory&) = delete;
    ViewFactory& operator=(const ViewFactory&) = delete;

    using Vt::Common::Views::ViewFactory::CreateView;
    // viewType: a ViewModels::ViewType; any other, or a Device without its view model, gives null.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    ViewModels::IViewModelFactory& ViewModels() const { return m_viewModelFactory; }

private:
    std::shared_ptr<void> m_keepAlive;
    ViewModels::IViewModelFactory& m_viewModelFactory;
    Vt::Common::ViewModels::IAsyncNavigator& m_navigator;
    Vt::DevicesControl::PageClock m_clock;
};

} // namespace Vt::Updater::Views
