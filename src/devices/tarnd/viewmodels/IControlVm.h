#pragma once
// The control view model of a TarnD as its views use it: the Tarn control view model (the
// master-channel switch) with the framework's control face, and the device's display options.
#include "devices/tarncommon/viewmodels/IControlVm.h"
#include "devices/tarncommon/viewmodels/IDisplayOptionsEx.h"
#include "vt/device/viewmodels/IControlEx.h"

namespace Devices::TarnD::ViewModels
{

class IControlVm : public virtual TarnCommon::ViewModels::IControlVm,
                   public virtual Vt::Device::ViewModels::IControlEx
{
public:
    ~IControlVm() override = default;

    virtual TarnCommon::ViewModels::IDisplayOptionsEx& DeviceOptionsVm() = 0;
};

} // namespace Devices::TarnD::ViewModels
