#pragma once
// A Solvane's device model as its view models use it.
#include "devices/solvane/models/ICommandSender.h"
#include "devices/solvane/models/IDeviceState.h"

namespace Devices::Solvane::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::Solvane::Models
