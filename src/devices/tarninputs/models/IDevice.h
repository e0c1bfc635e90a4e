#pragma once
// An input unit's device model as its view models use it.
#include "devices/tarninputs/models/ICommandSender.h"
#include "devices/tarninputs/models/IDeviceState.h"
#include "vt/device/models/DeviceInfo.h"

namespace Devices::TarnInputs::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const Vt::Device::Models::DeviceInfo& DeviceInfo() const = 0;
    virtual ICommandSender& CommandSender() = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::TarnInputs::Models
