#pragma once
// The Orvik's preset parts: the family's 2 to 10, then its own. PresetSelections are the bits
// (1 << type) the restore-defaults command and the preset parts use.
#include "devices/solvanecommon/models/SettingsParts.h"
#include "devices/solvanecommon/models/SettingsType.h"

#include <cstdint>

namespace Devices::Orvik::Models
{

enum class PresetType : std::uint8_t
{
    DirectMutes = 11,
    MicInputs = 12,
    Volumes = 13,
    Monitor = 14,
};

enum class PresetSelections : std::uint32_t
{
    DirectMutes = 2048,
    MicInputs = 4096,
    Volumes = 8192,
    Monitor = 16384,
};

constexpr std::uint8_t ToByte(SolvaneCommon::Models::SettingsType type)
{
    return static_cast<std::uint8_t>(type);
}

constexpr std::uint8_t ToByte(PresetType type)
{
    return static_cast<std::uint8_t>(type);
}

} // namespace Devices::Orvik::Models
