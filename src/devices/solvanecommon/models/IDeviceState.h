#pragma once
// What every mixer of the family reports about its front panel (labels, pots, buttons, the
// level meters' peaks) and its mixer (direct gains and mutes, pairings, what each input and
// bus is, and which pot or button each location is assigned to).
#include "devices/solvanecommon/models/IAssignmentsState.h"
#include "devices/solvanecommon/models/IButtonsState.h"
#include "devices/solvanecommon/models/IGainsState.h"
#include "devices/solvanecommon/models/ILabelsState.h"
#include "devices/solvanecommon/models/IMutesState.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/models/IPotsState.h"
#include "vt/device/models/IBusInfos.h"
#include "vt/device/models/IInputInfos.h"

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
    virtual IGainsState& DirectGainsState() = 0;
    virtual IMutesState& DirectMutesState() = 0;
    virtual IPairingsState& PairingsState() = 0;
    virtual IAssignmentsState& PotAssignmentsState() = 0;
    virtual IAssignmentsState& ButtonAssignmentsState() = 0;
    virtual Vt::Device::Models::IInputInfos& InputInfos() = 0;
    virtual Vt::Device::Models::IBusInfos& BusInfos() = 0;
    // UI thread: the meter peaks (255 = full scale) since the previous call, which clears them.
    // The same array every time.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::SolvaneCommon::Models
