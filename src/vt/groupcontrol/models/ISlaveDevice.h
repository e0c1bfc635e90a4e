#pragma once
// One slave of the group control page as its row reads it.
#include "vt/groupcontrol/models/SlaveDeviceState.h"
#include "vt/groupcontrol/models/SlaveUpdateState.h"

#include <cstdint>

namespace Vt::GroupControl::Models
{

class ISlaveDevice
{
public:
    virtual ~ISlaveDevice() = default;

    // The Dante id of the slave's device, from the device model's identity.
    virtual std::uint64_t DanteId() const = 0;
    virtual SlaveDeviceState DeviceState() const = 0;
    virtual SlaveUpdateState UpdateState() const = 0;
};

} // namespace Vt::GroupControl::Models
