#pragma once
// The group control page's view model: which views fill its two areas, and its life.
#include "vt/groupcontrol/viewmodels/ViewType.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IRefreshable.h"

namespace Vt::GroupControl::ViewModels
{

class IMainPageVm : public virtual Vt::Lib::INotifyPropertyChanged, public Vt::Lib::IRefreshable
{
public:
    ~IMainPageVm() override = default;

    virtual ViewType MainViewType() const = 0;
    virtual ViewType PaneViewType() const = 0;
    // Starts discovery.
    virtual void Activate() = 0;
    // Stops discovery and closes every device of the page.
    virtual void Deactivate() = 0;
};

} // namespace Vt::GroupControl::ViewModels
