#pragma once
// Which settings pane the devices page's settings selector shows: tab 0 network, 1 discovery,
// 2 metering, 3 maintenance. Raises "ViewType" when the pane changes.
#include "vt/devicescontrol/viewmodels/ViewType.h"
#include "vt/lib/INotifyPropertyChanged.h"

namespace Vt::DevicesControl::ViewModels
{

class ISettingsSelectorVm : public virtual Lib::INotifyPropertyChanged
{
public:
    // The name it raises, for the raising and the bindings alike.
    static constexpr const char* cViewTypeProperty = "ViewType";

    ~ISettingsSelectorVm() override = default;

    virtual int ViewIndex() const = 0;
    // A tab index outside 0..3 is refused (std::logic_error) and changes nothing.
    virtual void SetViewIndex(int index) = 0;
    virtual ViewModels::ViewType ViewType() const = 0;
};

} // namespace Vt::DevicesControl::ViewModels
