#pragma once
// The Orvik's mute strips' controller set: the assigned button, else the direct mute; the
// selected monitor's headphone and line strips besides the family's.
#include "devices/orvik/models/IMuteControllers.h"
#include "devices/orvik/models/impl/MonitorControllers.h"
#include "devices/orvik/models/impl/MutesState.h"
#include "devices/solvanecommon/models/impl/MuteControllers.h"

namespace Devices::Orvik::Models::Impl
{

using MuteControllers =
    MonitorControllers<SolvaneCommon::Models::Impl::MuteControllers, SolvaneCommon::Models::IMuteClient,
                       Impl::MutesState, Models::IMuteControllers>;

} // namespace Devices::Orvik::Models::Impl
