#pragma once
// The Solvane's preset blocks, after the framework's device settings (0) and channel names (1),
// in the order a preset holds them.
#include <cstdint>

namespace Devices::Solvane::Models
{

enum class PresetType : std::uint8_t
{
    Mixer = 2,
    ButtonAssignments = 3,
    ButtonModes = 4,
    ButtonLinks = 5,
    PotAssignments = 6,
    PotSettings = 7,
    Volumes = 8,
    DcIo = 9,
    Labels = 10,
    FrontInputs = 11,
    Alerter = 12,
};

} // namespace Devices::Solvane::Models
