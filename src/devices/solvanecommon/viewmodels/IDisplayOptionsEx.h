#pragma once
// The display options view model as its owner holds it: both faces.
#include "devices/solvanecommon/viewmodels/IDisplayOptions.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptionsVm.h"

namespace Devices::SolvaneCommon::ViewModels
{

class IDisplayOptionsEx : public virtual IDisplayOptionsVm, public virtual IDisplayOptions
{
};

} // namespace Devices::SolvaneCommon::ViewModels
