#pragma once
// The control view model as the framework's view factory holds it.
#include "vt/device/viewmodels/IControl.h"
#include "vt/device/viewmodels/IControlVm.h"

namespace Vt::Device::ViewModels
{

class IControlEx : public virtual IControlVm, public virtual IControl
{
};

} // namespace Vt::Device::ViewModels
