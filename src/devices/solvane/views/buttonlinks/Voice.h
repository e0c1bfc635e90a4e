#pragma once
// A voice of the "Button Relations" page: its nine clusters.
#include "devices/solvane/views/VoiceShape.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/IVoiceVm.h"
#include "devices/solvanecommon/views/buttonlinks/ControlCluster.h"

namespace Devices::Solvane::Views::ButtonLinks
{

using ControlCluster = SolvaneCommon::Views::ButtonLinks::ControlCluster;
using Voice = SolvaneCommon::Views::Settings::ClusterVoice<
    ControlCluster, SolvaneCommon::ViewModels::ButtonLinks::IVoiceVm, cVoiceShape>;

} // namespace Devices::Solvane::Views::ButtonLinks
