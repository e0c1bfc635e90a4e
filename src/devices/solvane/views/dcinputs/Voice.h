#pragma once
// A voice of the "DC Inputs" page: its nine clusters.
#include "devices/solvane/views/VoiceShape.h"
#include "devices/solvane/views/dcinputs/ControlCluster.h"
#include "devices/solvanecommon/viewmodels/dcinputs/IVoiceVm.h"

namespace Devices::Solvane::Views::DcInputs
{

using Voice =
    SolvaneCommon::Views::Settings::ClusterVoice<ControlCluster,
                                                 SolvaneCommon::ViewModels::DcInputs::IVoiceVm, cVoiceShape>;

} // namespace Devices::Solvane::Views::DcInputs
