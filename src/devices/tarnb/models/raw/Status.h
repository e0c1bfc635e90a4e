#pragma once
// TarnB's block of the status packet (little-endian): meters at 0-3, gains at 4-7, input modes at 8 (bits
// 0-7).
#include <cstdint>

namespace Devices::TarnB::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 12;
    static constexpr std::uint32_t MetersOffset = 0;     // meter reading per channel: level = 255 - byte
    static constexpr std::uint32_t GainsOffset = 4;      // gain index per channel
    static constexpr std::uint32_t InputModesOffset = 8; // u32, channel c's mode in bits 2c and 2c+1
    static constexpr std::uint32_t InputModeMask = 0xFFu;
};

} // namespace Devices::TarnB::Models::Raw
