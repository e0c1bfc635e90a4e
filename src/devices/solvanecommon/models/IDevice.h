#pragma once
// A mixer of the family as the family's view models use it: its sizes and its state.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/IDeviceState.h"

namespace Devices::SolvaneCommon::Models
{

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const SolvaneCommon::DeviceParams& DeviceParams() const = 0;
    virtual IDeviceState& DeviceState() = 0;
};

} // namespace Devices::SolvaneCommon::Models
