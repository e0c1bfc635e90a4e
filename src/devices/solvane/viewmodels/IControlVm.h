#pragma once
// The control view model of a Solvane panel as its boxes and pages use it: the framework's,
// with the display options over the device's settings.
#include "devices/solvanecommon/viewmodels/IDisplayOptionsEx.h"
#include "vt/device/viewmodels/IControlEx.h"

namespace Devices::Solvane::ViewModels
{

class IControlVm : public virtual Vt::Device::ViewModels::IControlEx
{
public:
    ~IControlVm() override = default;

    virtual SolvaneCommon::ViewModels::IDisplayOptionsEx& DisplayOptionsVm() = 0;
};

} // namespace Devices::Solvane::ViewModels
