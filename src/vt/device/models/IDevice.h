#pragma once
// What a model module's device offers beyond the protocol basics.
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/IBaseDevice.h"
#include "vt/device/models/ICommandSender.h"
#include "vt/device/models/IDeviceState.h"

namespace Vt::Device::Models
{

class IDevice : public virtual IBaseDevice
{
public:
    virtual const Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
    // Sends the password change and then a configuration request, whose answer shows at once
    // whether access is granted.
    virtual void SendNewPassword(std::string_view password) = 0;
};

} // namespace Vt::Device::Models
