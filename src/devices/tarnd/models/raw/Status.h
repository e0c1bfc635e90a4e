#pragma once
// The TarnD's block of a status packet, 36 bytes (little-endian):
//   0  32 meter bytes (level = 255 - byte; 0-15 inputs, 16-31 outputs)
//   32 AES3 lock bits (bit p: pair p's receiver is locked)
//   33 input selection bits (bit p: pair p uses its AES3 input)
//   34 2 reserved bytes
// It follows the flags and a generation table of 8 bytes (report types 0-5).
#include "vt/lib/ByteOrder.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::TarnD::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 36;
    static constexpr std::int32_t NumReportTypes = 2;

    std::array<std::uint8_t, 32> meters{};
    std::uint8_t aes3LockStates = 0;
    std::uint8_t inputSelections = 0;
    std::uint16_t reserved = 0;

    // RangeError("offset") when b is shorter than Size.
    static Status Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        Status s;
        s.reserved = ByteOrder::LoadLe<std::uint16_t>(b, 34);
        s.aes3LockStates = ByteOrder::LoadLe<std::uint8_t>(b, 32);
        s.inputSelections = ByteOrder::LoadLe<std::uint8_t>(b, 33);
        for (std::size_t i = 0; i < s.meters.size(); ++i)
            s.meters[i] = b[i];
        return s;
    }

    std::span<const std::uint8_t> Meters() const { return meters; }
};

} // namespace Devices::TarnD::Models::Raw
