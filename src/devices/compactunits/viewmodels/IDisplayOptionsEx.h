#pragma once
// The display options view model as its owner holds it: both faces.
#include "devices/compactunits/viewmodels/IDisplayOptions.h"
#include "devices/compactunits/viewmodels/IDisplayOptionsVm.h"

namespace Devices::CompactUnits::ViewModels
{

class IDisplayOptionsEx : public virtual IDisplayOptionsVm, public virtual IDisplayOptions
{
};

} // namespace Devices::CompactUnits::ViewModels
