#pragma once
// The control view model of a TarnE as its views use it: the Tarn control view model (the
// master-channel switch) with the framework's control face, the AES3 transmitter's clock lock,
// and the device's display options.
#include "devices/tarncommon/viewmodels/IControlVm.h"
#include "devices/tarncommon/viewmodels/IDisplayOptionsEx.h"
#include "vt/device/viewmodels/IControlEx.h"

namespace Devices::TarnE::ViewModels
{

class IControlVm : public virtual TarnCommon::ViewModels::IControlVm,
                   public virtual Vt::Device::ViewModels::IControlEx
{
public:
    ~IControlVm() override = default;

    // The transmitter's lock as the last status told it; false until one does.
    virtual bool IsTxClockLocked() const = 0;
    virtual TarnCommon::ViewModels::IDisplayOptionsEx& DeviceOptionsVm() = 0;
};

} // namespace Devices::TarnE::ViewModels
