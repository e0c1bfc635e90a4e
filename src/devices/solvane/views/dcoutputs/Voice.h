#pragma once
// A voice of the "DC Outputs" page: its nine clusters.
#include "devices/solvane/views/dcoutputs/ControlCluster.h"
#include "devices/solvane/views/settings/VoicePanel.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/IVoiceVm.h"

namespace Devices::Solvane::Views::DcOutputs
{

using Voice = Settings::ClusterVoice<ControlCluster, SolvaneCommon::ViewModels::DcOutputs::IVoiceVm>;

} // namespace Devices::Solvane::Views::DcOutputs
