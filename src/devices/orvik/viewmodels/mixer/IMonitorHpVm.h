#pragma once
// The monitor section's headphone strip: the selected monitor's headphone level and mute.
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"

namespace Devices::Orvik::ViewModels::Mixer
{

class IMonitorHpVm : public virtual SolvaneCommon::ViewModels::Mixer::IStripVm
{
};

} // namespace Devices::Orvik::ViewModels::Mixer
