#pragma once
// How the Orvik's settings pages lay out a voice: its eight clusters in one row.
#include "devices/orvik/DeviceDefs.h"
#include "devices/solvanecommon/views/settings/VoicePanel.h"

namespace Devices::Orvik::Views
{

inline constexpr SolvaneCommon::Views::Settings::VoiceShape cVoiceShape{
    DeviceDefs::NumMixControlsPerVoice, static_cast<int>(DeviceDefs::NumMixControlsPerVoice)};

} // namespace Devices::Orvik::Views
