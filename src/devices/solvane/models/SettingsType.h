#pragma once
// The Solvane's settings part beyond the family's: the alerter, as the restore-defaults command
// and the preset parts select it (bit = 1 << type).
#include "devices/solvanecommon/models/SettingsParts.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

enum class SettingsType : std::uint8_t
{
    Alerter = static_cast<std::uint8_t>(SolvaneCommon::Models::SettingsType::_next), // 11
};

struct SettingsParts
{
    static constexpr std::uint32_t Alerter = 1u << static_cast<std::uint32_t>(SettingsType::Alerter); // 2048
};

} // namespace Devices::Solvane::Models
