#pragma once
// How the Solvane's settings pages lay out a voice: its nine clusters three by three.
#include "devices/solvane/DeviceDefs.h"
#include "devices/solvanecommon/views/settings/VoicePanel.h"

namespace Devices::Solvane::Views
{

inline constexpr SolvaneCommon::Views::Settings::VoiceShape cVoiceShape{DeviceDefs::NumMixControlsPerVoice,
                                                                        3};

} // namespace Devices::Solvane::Views
