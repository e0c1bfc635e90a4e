#pragma once
// What the views (the view factory) give the control view model: the function page now shown.
#include "vt/device/viewmodels/IFunction.h"

#include <memory>

namespace Vt::Device::ViewModels
{

class IControlPanelVm;

class IControl
{
public:
    virtual ~IControl() = default;

    // The page's view model (or null); it is told the device name and the alive state from
    // now on.
    virtual void SetFunction(std::shared_ptr<IFunction> function) = 0;
    virtual IControlPanelVm& ControlPanelVm() = 0;
};

} // namespace Vt::Device::ViewModels
