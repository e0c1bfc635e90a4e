#pragma once
// What the view models read of a TarnE's state: the locks, the Settings report, the meters and
// the Dante names the channels carry.
#include "devices/tarne/models/IFunctionState.h"
#include "devices/tarne/models/IStatusReceiver.h"
#include "vt/device/models/IDanteChannelNamesState.h"

#include <cstdint>
#include <span>

namespace Devices::TarnE::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IFunctionState& FunctionState() = 0;
    virtual Vt::Device::Models::IDanteChannelNamesState& DanteChannelNamesState() = 0;
    // The 32 level peaks (255 = full scale) since the previous call: outputs 0-15, inputs
    // 16-31. The same array every time; capturing clears the peaks.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::TarnE::Models
