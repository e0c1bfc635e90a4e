#pragma once
// The main window's view model: the page shown and whether the log pane is visible; both
// raise "MainPageType" and "ShowLogPane" when they change.
#include "vt/common/AppPageType.h"
#include "vt/common/viewmodels/IAsyncNavigator.h"
#include "vt/lib/INotifyPropertyChanged.h"

namespace Vt::Common::ViewModels
{

class IMainFrameVm : public virtual Vt::Lib::INotifyPropertyChanged, public virtual IAsyncNavigator
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cMainPageTypeProperty = "MainPageType";
    static constexpr const char* cShowLogPaneProperty = "ShowLogPane";

    virtual AppPageType MainPageType() const = 0;
    virtual bool ShowLogPane() const = 0;
    virtual void SetShowLogPane(bool show) = 0;
};

} // namespace Vt::Common::ViewModels
