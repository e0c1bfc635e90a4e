#pragma once
// TarnC's block of the status packet (little-endian): meters at 0-7, gains at 8-15, input modes at 16 (bits
// 16-31 hold no channel).
#include <cstdint>

namespace Devices::TarnC::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 20;
    static constexpr std::uint32_t MetersOffset = 0;      // meter reading per channel: level = 255 - byte
    static constexpr std::uint32_t GainsOffset = 8;       // gain index per channel
    static constexpr std::uint32_t InputModesOffset = 16; // u32, channel c's mode in bits 2c and 2c+1
    static constexpr std::uint32_t InputModeMask = 0xFFFFFFFFu;
};

} // namespace Devices::TarnC::Models::Raw
