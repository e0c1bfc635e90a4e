#pragma once
// The device settings page of a HalvekMx: whether its USB-Ethernet function is enabled. The
// switch shows the value read when the page is built.
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::HalvekFamily::ViewModels::DeviceSettings
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cIsUsbEtherEnabledProperty = "IsUsbEtherEnabled";

    ~IFunctionVm() override = default;

    virtual bool IsUsbEtherEnabled() const = 0;
    virtual void SetIsUsbEtherEnabled(bool enabled) = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::DeviceSettings
