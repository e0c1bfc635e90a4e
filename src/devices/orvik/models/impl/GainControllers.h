#pragma once
// The Orvik's level strips' controller set: the assigned pot, else the direct gain; the
// selected monitor's headphone and line strips besides the family's.
#include "devices/orvik/models/IGainControllers.h"
#include "devices/orvik/models/impl/GainsState.h"
#include "devices/orvik/models/impl/MonitorControllers.h"
#include "devices/solvanecommon/models/impl/GainControllers.h"

namespace Devices::Orvik::Models::Impl
{

using GainControllers =
    MonitorControllers<SolvaneCommon::Models::Impl::GainControllers, SolvaneCommon::Models::IGainClient,
                       Impl::GainsState, Models::IGainControllers>;

} // namespace Devices::Orvik::Models::Impl
