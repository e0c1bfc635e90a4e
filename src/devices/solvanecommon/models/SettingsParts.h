/*
 * Turns settings types into single-bit masks at compile time, so that several parts can be joined
 * with | into the one number SendRestoreDefaults takes.
 */
#pragma once
// The restore-defaults mask bits of the family's settings parts: bit = 1 << SettingsType.
#include "devices/solvanecommon/models/SettingsType.h"

#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

// The type's number must stay below 32, the width of the mask, or the shift is undefined. Labels
// is type 2, so 1u << 2 gives 4.
constexpr std::uint32_t PartOf(SettingsType type)
{
    return 1u << static_cast<std::uint32_t>(type);
}

// Each part has a bit of its own, so masks combine without overlap: Labels | DcIo is 4 + 256 =
// 260.
struct SettingsParts
{
    static constexpr std::uint32_t Labels = PartOf(SettingsType::Labels);                       // 4
    static constexpr std::uint32_t PotSettings = PartOf(SettingsType::PotSettings);             // 8
    static constexpr std::uint32_t PotAssignments = PartOf(SettingsType::PotAssignments);       // 16
    static constexpr std::uint32_t ButtonModes = PartOf(SettingsType::ButtonModes);             // 32
    static constexpr std::uint32_t ButtonLinks = PartOf(SettingsType::ButtonLinks);             // 64
    static constexpr std::uint32_t ButtonAssignments = PartOf(SettingsType::ButtonAssignments); // 128
    static constexpr std::uint32_t DcIo = PartOf(SettingsType::DcIo);                           // 256
    static constexpr std::uint32_t ChannelPairings = PartOf(SettingsType::ChannelPairings);     // 512
    static constexpr std::uint32_t DirectGains = PartOf(SettingsType::DirectGains);             // 1024
};

} // namespace Devices::SolvaneCommon::Models
