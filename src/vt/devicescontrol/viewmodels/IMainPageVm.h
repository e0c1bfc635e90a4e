#pragma once
// The devices page's view model: the main area (always the open panels), which view the side
// pane shows ("PaneViewType"), whether the pane is open, and the page's life: discovery on and
// off and the poll about once a second.
#include "vt/devicescontrol/viewmodels/ViewType.h"
#include "vt/lib/IAsyncRefreshable.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

namespace Vt::DevicesControl::ViewModels
{

class IMainPageVm : public virtual Vt::Lib::INotifyPropertyChanged, public virtual Vt::Lib::IAsyncRefreshable
{
public:
    // The name it raises, for the raising and the bindings alike.
    static constexpr const char* cPaneViewTypeProperty = "PaneViewType";

    virtual ViewType MainViewType() const = 0;
    virtual ViewType PaneViewType() const = 0;
    virtual bool IsPaneOpen() const = 0;
    virtual void SetIsPaneOpen(bool isOpen) = 0;
    virtual void Activate() = 0;
    virtual Vt::Lib::Task<> Deactivate() = 0;
    virtual void ToggleSettingsSelector() = 0;
};

} // namespace Vt::DevicesControl::ViewModels
