#pragma once
// The shell's view factory: the main frame, the log pane, and the page of each page type,
// built anew on every call by the page's own composer over the shell's services.
#include "app/core/viewmodels/IViewModelFactory.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/lib/AppSettings.h"

namespace ToberController::Views
{

class LogViewer;
class MainFrame;

class ViewFactory : public Vt::Common::Views::ViewFactory
{
public:
    ViewFactory(ViewModels::IViewModelFactory& viewModelFactory,
                Vt::Lib::AppSettings::ISetter& settingsSetter);

    MainFrame* CreateMainFrame();
    virtual LogViewer* CreateLogViewer();

    using Vt::Common::Views::ViewFactory::CreateView;
    // viewType: an AppPageType; a page type without a page gives null.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

protected:
    ViewModels::IViewModelFactory& m_viewModelFactory;
    Vt::Lib::AppSettings::ISetter& m_settingsSetter;
};

} // namespace ToberController::Views
