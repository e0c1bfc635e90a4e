#pragma once
// A compact unit's device model as its view models use it.
#include "devices/compactunits/models/ICommandSender.h"
#include "devices/compactunits/models/IDeviceState.h"
#include "vt/device/models/DeviceInfo.h"

namespace Devices::CompactUnits::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const Vt::Device::Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::CompactUnits::Models
