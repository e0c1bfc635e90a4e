#pragma once
// The control view model of an Orvik panel as its boxes and pages use it: the framework's, with
// the display options over the device's settings.
#include "devices/orvik/viewmodels/IDisplayOptionsVm.h"
#include "vt/device/viewmodels/IControlEx.h"

namespace Devices::Orvik::ViewModels
{

class IControlVm : public virtual Vt::Device::ViewModels::IControlEx
{
public:
    ~IControlVm() override = default;

    virtual ViewModels::IDisplayOptionsVm& DisplayOptionsVm() = 0;
};

} // namespace Devices::Orvik::ViewModels
