#pragma once
// A voice of the "DC Outputs" page: its nine clusters.
#include "devices/solvane/views/VoiceShape.h"
#include "devices/solvane/views/dcoutputs/ControlCluster.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/IVoiceVm.h"

namespace Devices::Solvane::Views::DcOutputs
{

using Voice =
    SolvaneCommon::Views::Settings::ClusterVoice<ControlCluster,
                                                 SolvaneCommon::ViewModels::DcOutputs::IVoiceVm, cVoiceShape>;

} // namespace Devices::Solvane::Views::DcOutputs
