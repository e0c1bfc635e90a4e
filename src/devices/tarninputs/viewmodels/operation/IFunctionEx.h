#pragma once
// The operation page's view model as the control view model holds it: the page's face and the
// framework's function face.
#include "devices/tarninputs/viewmodels/operation/IFunctionVm.h"
#include "vt/device/viewmodels/IFunctionEx.h"

namespace Devices::TarnInputs::ViewModels::Operation
{

class IFunctionEx : public virtual IFunctionVm, public virtual Vt::Device::ViewModels::IFunctionEx
{
};

} // namespace Devices::TarnInputs::ViewModels::Operation
