#pragma once
// The monitor section's line strip: the level and mute of the selected monitor's line outputs,
// which carry the monitor while its line-out is enabled.
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"

namespace Devices::Orvik::ViewModels::Mixer
{

class IMonitorLineVm : public virtual SolvaneCommon::ViewModels::Mixer::IStripVm
{
};

} // namespace Devices::Orvik::ViewModels::Mixer
