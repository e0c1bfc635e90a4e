#pragma once
// The compact units' own preset parts and settings types, numbered behind the framework's
// Device (0) and ChannelNames (1); a settings type's restore-defaults bit is 1 << type.
// Brennic's Alerts is never written or read.
#include <cstdint>

namespace Devices::CompactUnits::Models
{

enum class PresetType : std::uint8_t
{
    Ui = 2,     // the Ui report's image
    Mic = 3,    // the Mic report's image
    Alerts = 4, // Brennic
};

using SettingsType = PresetType;

struct SettingsParts
{
    SettingsParts() = delete;

    static constexpr std::uint32_t Ui = 1u << 2;
    static constexpr std::uint32_t Mic = 1u << 3;
    static constexpr std::uint32_t Alerts = 1u << 4; // Brennic
};

} // namespace Devices::CompactUnits::Models
