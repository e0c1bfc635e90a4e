#pragma once
// What the view models read of an input unit's state: the channel status, the meters and the
// Dante transmit names the inputs feed.
#include "devices/tarninputs/models/IStatusReceiver.h"
#include "vt/device/models/IDanteChannelNamesState.h"

#include <cstdint>
#include <span>

namespace Devices::TarnInputs::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual Vt::Device::Models::IDanteChannelNamesState& DanteChannelNamesState() = 0;
    // The level peaks (255 = full scale) since the previous call, one per channel; the same
    // array every time. Capturing clears the peaks.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::TarnInputs::Models
