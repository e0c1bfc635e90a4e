/*
 * Divides one flat meter array into consecutive ranges by start index, so the two tests can sort
 * an index with plain comparisons, which hold only while the ranges keep this order.
 */
#pragma once
// Where each kind of meter starts in the Orvik's meter array.
#include <cstdint>

namespace Devices::Orvik::Models
{

struct ProtocolDefs
{
    ProtocolDefs() = delete;

    static constexpr std::uint32_t MicMetersIndex = 0;
    static constexpr std::uint32_t MicRawMetersIndex = 3;
    static constexpr std::uint32_t LineInMetersIndex = 6;
    static constexpr std::uint32_t Aes3InMetersIndex = 12;
    static constexpr std::uint32_t FbInMetersIndex = 14;
    static constexpr std::uint32_t MonBusMetersIndex = 16;
    static constexpr std::uint32_t LineOutMetersIndex = 22;
    static constexpr std::uint32_t Aes3OutMetersIndex = 28;
    static constexpr std::uint32_t DanteOutMetersIndex = 30;
    static constexpr std::uint32_t DanteInMetersIndex = 62;

    static constexpr bool IsLocalMeter(std::uint32_t i) { return i < DanteOutMetersIndex; }
    // Inputs sit at both ends of the array, 0 to 15 and from 62 up, with outputs between: 20 gives
    // false, 62 gives true.
    static constexpr bool IsInputMeter(std::uint32_t i)
    {
        return i < MonBusMetersIndex || i >= DanteInMetersIndex;
    }
};

} // namespace Devices::Orvik::Models
