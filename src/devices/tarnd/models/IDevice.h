#pragma once
// A TarnD's device model as its view models use it, whatever its firmware.
#include "devices/tarnd/models/ICommandSender.h"
#include "devices/tarnd/models/IDeviceState.h"
#include "vt/device/models/DeviceInfo.h"

namespace Devices::TarnD::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const Vt::Device::Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::TarnD::Models
