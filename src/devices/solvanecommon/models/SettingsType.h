#pragma once
// The settings parts of a mixer-family device, as the restore-defaults command and the preset
// parts select them. The framework's own are device settings 1 and channel names 2; _next is
// the first type free for a model.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class SettingsType : std::uint8_t
{
    Labels = 2,
    PotSettings = 3,
    PotAssignments = 4,
    ButtonModes = 5,
    ButtonLinks = 6,
    ButtonAssignments = 7,
    DcIo = 8,
    ChannelPairings = 9,
    DirectGains = 10,
    _next = 11,
};

} // namespace Devices::SolvaneCommon::Models
