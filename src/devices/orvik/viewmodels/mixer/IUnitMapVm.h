#pragma once
// The Orvik's unit map: the family's, over the 24 pots and 24 buttons (usage entries 0 to 24,
// 0 for none). The Orvik never marks a control as used.
#include "devices/solvanecommon/viewmodels/mixer/IUnitMapVm.h"

namespace Devices::Orvik::ViewModels::Mixer
{

using IUnitMapVm = SolvaneCommon::ViewModels::Mixer::IUnitMapVm;

} // namespace Devices::Orvik::ViewModels::Mixer
