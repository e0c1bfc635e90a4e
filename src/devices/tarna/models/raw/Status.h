#pragma once
// TarnA's block of the status packet (little-endian): meters of channels 0-1 at 0-1 (2-3 unused), gains at
// 4-5 (6-7 unused), input modes at 8 (bits 0-3).
#include <cstdint>

namespace Devices::TarnA::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 12;
    static constexpr std::uint32_t MetersOffset = 0;     // meter reading per channel: level = 255 - byte
    static constexpr std::uint32_t GainsOffset = 4;      // gain index per channel
    static constexpr std::uint32_t InputModesOffset = 8; // u32, channel c's mode in bits 2c and 2c+1
    static constexpr std::uint32_t InputModeMask = 0x0Fu;
};

} // namespace Devices::TarnA::Models::Raw
