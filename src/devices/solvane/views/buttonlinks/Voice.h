#pragma once
// A voice of the "Button Relations" page: its nine clusters.
#include "devices/solvane/views/buttonlinks/ControlCluster.h"
#include "devices/solvane/views/settings/VoicePanel.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/IVoiceVm.h"

namespace Devices::Solvane::Views::ButtonLinks
{

using Voice = Settings::ClusterVoice<ControlCluster, SolvaneCommon::ViewModels::ButtonLinks::IVoiceVm>;

} // namespace Devices::Solvane::Views::ButtonLinks
