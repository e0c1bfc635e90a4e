#pragma once
// What the view models read of a compact unit: the status receiver, the microphone and Ui
// states, and the meters.
#include "devices/compactunits/models/IMicInputState.h"
#include "devices/compactunits/models/IStatusReceiver.h"
#include "devices/compactunits/models/IUiState.h"

#include <cstdint>
#include <span>

namespace Devices::CompactUnits::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IMicInputState& MicInputState() = 0;
    virtual IUiState& UiState() = 0;
    // The 17 level peaks (255 = full scale) since the previous call, by meter point; the same
    // array every time. Capturing clears the peaks. UI thread.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::CompactUnits::Models
