#pragma once
// An Orvik's device model as its view models use it.
#include "devices/orvik/models/ICommandSender.h"
#include "devices/orvik/models/IDeviceState.h"

namespace Devices::Orvik::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::Orvik::Models
