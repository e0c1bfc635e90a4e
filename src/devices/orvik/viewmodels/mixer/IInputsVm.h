#pragma once
// The Orvik's second strip list: one strip per selected mixer input with the input's own level
// and mute, in input order ("Mixer Inputs"). Its strips are Orvik IStripVm.
#include "devices/solvanecommon/viewmodels/mixer/IStripListVm.h"

namespace Devices::Orvik::ViewModels::Mixer
{

class IInputsVm : public virtual SolvaneCommon::ViewModels::Mixer::IStripListVm
{
};

} // namespace Devices::Orvik::ViewModels::Mixer
