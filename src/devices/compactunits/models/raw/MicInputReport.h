#pragma once
// The payload of report type 5 (Mic) and of the "Mic input" preset part, 4 bytes: u8 gain
// index, u8 flags (ProtocolDefs' masks), u16 reserved (written 0).
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Devices::CompactUnits::Models::Raw
{

struct MicInputReport
{
    static constexpr std::uint32_t Size = 4;

    std::uint8_t gainIndex = 0;
    std::uint8_t flags = 0;

    // RangeError("offset") when b is shorter than Size.
    static MicInputReport Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        (void)ByteOrder::LoadLe<std::uint16_t>(b, 2); // the bounds check of the whole report
        return {ByteOrder::LoadLe<std::uint8_t>(b, 0), ByteOrder::LoadLe<std::uint8_t>(b, 1)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe<std::uint8_t>(b, 0, gainIndex);
        ByteOrder::StoreLe<std::uint8_t>(b, 1, flags);
        ByteOrder::StoreLe<std::uint16_t>(b, 2, 0);
    }

    bool operator==(const MicInputReport&) const = default;
};

} // namespace Devices::CompactUnits::Models::Raw
