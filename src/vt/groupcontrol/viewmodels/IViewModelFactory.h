#pragma once
// The view models of one visit of the group control page, made once with the page.
#include "vt/groupcontrol/viewmodels/IDeviceManagerVm.h"
#include "vt/groupcontrol/viewmodels/IDeviceSelectorVm.h"
#include "vt/groupcontrol/viewmodels/IMainPageVm.h"

namespace Vt::GroupControl::ViewModels
{

class IViewModelFactory
{
public:
    virtual ~IViewModelFactory() = default;
    virtual IDeviceManagerVm& DeviceManagerVm() const = 0;
    virtual IDeviceSelectorVm& DeviceSelectorVm() const = 0;
    virtual IMainPageVm& MainPageVm() const = 0;
};

} // namespace Vt::GroupControl::ViewModels
