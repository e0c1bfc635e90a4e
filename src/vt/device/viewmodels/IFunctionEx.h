#pragma once
// A function page's view model as the framework holds it: what the view reads and what the
// control view model sets.
#include "vt/device/viewmodels/IFunction.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Vt::Device::ViewModels
{

class IFunctionEx : public virtual IFunctionVm, public virtual IFunction
{
};

} // namespace Vt::Device::ViewModels
