#pragma once
// A voice of the "DC Inputs" page: its nine clusters.
#include "devices/solvane/views/dcinputs/ControlCluster.h"
#include "devices/solvane/views/settings/VoicePanel.h"
#include "devices/solvanecommon/viewmodels/dcinputs/IVoiceVm.h"

namespace Devices::Solvane::Views::DcInputs
{

using Voice = Settings::ClusterVoice<ControlCluster, SolvaneCommon::ViewModels::DcInputs::IVoiceVm>;

} // namespace Devices::Solvane::Views::DcInputs
