#pragma once
// The views of one devices page, each new on the page's view model for it. The settings
// selector builds its panes through this factory too.
#include "vt/common/views/IViewFactory.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/devicescontrol/viewmodels/IViewModelFactory.h"

#include <memory>

namespace Vt::DevicesControl::Views
{

// Which other pages the shell has, for the buttons that lead there.
struct OtherPages
{
    bool groupControl = false;
    bool maintenance = false;
};

class ViewFactory final : public Vt::Common::Views::ViewFactory,
                          public std::enable_shared_from_this<ViewFactory>
{
public:
    // Held by a shared pointer: the page it makes keeps it (and the view models) alive.
    ViewFactory(std::shared_ptr<ViewModels::IViewModelFactory> viewModelFactory, PageClock clock,
                OtherPages otherPages = OtherPages());

    using Vt::Common::Views::ViewFactory::CreateView;
    // viewType: a ViewModels::ViewType; one outside the page's is an error
    // (std::invalid_argument).
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    const std::shared_ptr<ViewModels::IViewModelFactory>& ViewModelFactory() const
    {
        return m_viewModelFactory;
    }

private:
    std::shared_ptr<ViewModels::IViewModelFactory> m_viewModelFactory;
    PageClock m_clock;
    OtherPages m_otherPages;
};

} // namespace Vt::DevicesControl::Views
