#pragma once
// The compact units' block of a status packet, 24 bytes (little-endian):
//   0  17 meter bytes (meter point i; level = 255 - byte)
//   17 3 reserved bytes
//   20 the LEDs: one byte (Vennic, Ostrel) or a u16 word (Brennic)
//   23 i8 temperature code (degrees Celsius = code x 0.5 + 44.0)
// Bytes 17-19 and those of 21-22 that are not LEDs are never read.
#include "vt/lib/ByteOrder.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::CompactUnits::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 24;
    static constexpr std::uint32_t NumMeters = 17;
    static constexpr std::uint32_t LedsOffset = 20;
    static constexpr std::uint32_t TemperatureOffset = 23;

    std::array<std::uint8_t, NumMeters> meters{};
    std::uint32_t leds = 0;
    std::int8_t temperature = 0;

    // ledWidth: 1 or 2 bytes. RangeError("offset") when b is shorter than Size.
    static Status Read(std::span<const std::uint8_t> b, std::uint32_t ledWidth)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        Status s;
        for (std::size_t i = 0; i < s.meters.size(); ++i)
            s.meters[i] = b[i];
        s.leds = ledWidth == 2 ? ByteOrder::LoadLe<std::uint16_t>(b, LedsOffset)
                               : ByteOrder::LoadLe<std::uint8_t>(b, LedsOffset);
        s.temperature = ByteOrder::LoadLe<std::int8_t>(b, TemperatureOffset);
        return s;
    }

    std::span<const std::uint8_t> Meters() const { return meters; }
};

} // namespace Devices::CompactUnits::Models::Raw
