#pragma once
// The speakers' numbers in the framework's numbering: their settings type and restore-defaults
// bit, their preset part, and where the output meter is in the status.
#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

// Declared by the protocol; no operation of the speakers uses it.
enum class SettingsType : std::uint8_t
{
    All = 2,
    _first = 2,
};

// The speakers' bit of the restore-defaults mask (behind the framework's Device 1 and
// ChannelNames 2): a factory reset of the speaker settings.
struct SettingsPart
{
    static constexpr std::uint32_t All = 4;
};

// The type byte of the speakers' preset part: the 36 bytes of the report.
enum class PresetType : std::uint8_t
{
    All = 2,
};

struct ProtocolDefs
{
    // The output (speaker) meter in the status's eight.
    static constexpr std::uint32_t HpMeterIndex = 7;
};

} // namespace Devices::CorlaSpeakers::Models
