#pragma once
// What every mixer of the family reports about its front panel: labels, pots, buttons, and the
// level meters' peaks.
#include "devices/solvanecommon/models/IButtonsState.h"
#include "devices/solvanecommon/models/ILabelsState.h"
#include "devices/solvanecommon/models/IPotsState.h"

#include <cstdint>
#include <span>

namespace Devices::SolvaneCommon::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual ILabelsState& LabelsState() = 0;
    virtual IPotsState& PotsState() = 0;
    virtual IButtonsState& ButtonsState() = 0;
    // UI thread: the meter peaks (255 = full scale) since the previous call, which clears them.
    // The same array every time.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::SolvaneCommon::Models
