#pragma once
// A speaker's device model as its view models use it.
#include "devices/corlaspeakers/models/ICommandSender.h"
#include "devices/corlaspeakers/models/IDeviceState.h"
#include "vt/device/models/DeviceInfo.h"

namespace Devices::CorlaSpeakers::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const Vt::Device::Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::CorlaSpeakers::Models
