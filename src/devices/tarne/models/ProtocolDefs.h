#pragma once
// Meters, preset parts and restore-defaults parts of the TarnE as the protocol numbers them.
#include <cstdint>

namespace Devices::TarnE::Models
{

struct ProtocolDefs
{
    // Meters 0-15 are the output levels of channels 0-15, meters 16-31 their input levels.
    static constexpr std::uint32_t FirstOutMeterIndex = 0;
    static constexpr std::uint32_t FirstInMeterIndex = 16;
};

// The module's preset parts, numbered behind the framework's two.
enum class PresetType : std::uint8_t
{
    Inputs = 2, // u16 input choices, u16 0
    Audio = 3,  // u8 transmit clock source, u8 DAC level, u16 0
    _first = 2,
};

// The same parts as selection and restore-defaults bits (after Device 1 and ChannelNames 2).
struct PresetSelections
{
    static constexpr std::uint32_t Inputs = 4;
    static constexpr std::uint32_t Audio = 8;
};

} // namespace Devices::TarnE::Models
