#pragma once
// The display options view model as its owner holds it: both faces.
#include "devices/tarncommon/viewmodels/IDisplayOptions.h"
#include "devices/tarncommon/viewmodels/IDisplayOptionsVm.h"

namespace Devices::TarnCommon::ViewModels
{

class IDisplayOptionsEx : public virtual IDisplayOptionsVm, public virtual IDisplayOptions
{
};

} // namespace Devices::TarnCommon::ViewModels
