#pragma once
// The view model of one function page of a device panel (audio settings, channel names, a
// module's operating page). Raises "DeviceName" and "IsAlive".
#include "vt/common/viewmodels/INavigator.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Vt::Device::ViewModels
{

class IFunctionVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cDeviceNameProperty = "DeviceName";
    static constexpr const char* cIsAliveProperty = "IsAlive";

    ~IFunctionVm() override = default;

    virtual std::string DeviceName() const = 0;
    virtual bool IsAlive() const = 0;
    // The page's title, constant for a page.
    virtual std::string Caption() const = 0;
    // The panel's navigator (its control panel view model).
    virtual Vt::Common::ViewModels::INavigator& Navigator() const = 0;
    // The page's view calls these when it is shown and hidden; a page listens to its device
    // only in between.
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Vt::Device::ViewModels
