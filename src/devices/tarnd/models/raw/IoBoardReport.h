#pragma once
// The payload of report type 4 (IoBoard) and of the "Input choices" preset part, 4 bytes
// (little-endian): u16 input choices, two bits per pair (pair p in bits 2p and 2p + 1), and two
// reserved bytes.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Devices::TarnD::Models::Raw
{

struct IoBoardReport
{
    static constexpr std::uint32_t Size = 4;

    std::uint16_t inputChoices = 0;
    std::uint16_t reserved = 0;

    std::uint16_t InputChoices() const { return inputChoices; }
    void SetInputChoices(std::uint16_t value) { inputChoices = value; }

    // RangeError("offset") when b is shorter than Size.
    static IoBoardReport Read(std::span<const std::uint8_t> b)
    {
        return {Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 0),
                Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 0, inputChoices);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, reserved);
    }

    bool operator==(const IoBoardReport&) const = default;
};

} // namespace Devices::TarnD::Models::Raw
