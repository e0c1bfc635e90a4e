#pragma once
// The speakers' block of a status packet, 12 bytes, behind the flags and a generation table of
// 8 bytes (report types 0-4, padded):
//   0  8 meter bytes (level = 255 - byte): 0-3 inputs CH 1-CH 4, 4 mix 1-2, 5 mix 3-4,
//      6 mix 1-4, 7 the output
//   8  front knob position (not used), 9 volume 0-127,
//   10 temperature, signed: degrees Celsius = value x 0.5 + 44.0; 11 reserved
#include "vt/lib/ByteOrder.h"
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::CorlaSpeakers::Models::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 12;
    static constexpr std::int32_t NumReportTypes = 1;
    static constexpr std::int32_t MaxReportTypes = 4;

    std::array<std::uint8_t, 8> meters{};
    std::uint8_t potValue = 0;
    std::uint8_t volume = 0;
    std::int8_t temperature = 0;
    std::uint8_t reserved = 0;

    // RangeError("offset") when b is shorter than Size.
    static Status Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        Status s;
        for (std::size_t i = 0; i < s.meters.size(); ++i)
            s.meters[i] = b[i];
        s.potValue = ByteOrder::LoadLe<std::uint8_t>(b, 8);
        s.volume = ByteOrder::LoadLe<std::uint8_t>(b, 9);
        s.temperature = ByteOrder::LoadLe<std::int8_t>(b, 10);
        s.reserved = ByteOrder::LoadLe<std::uint8_t>(b, 11);
        return s;
    }
};

} // namespace Devices::CorlaSpeakers::Models::Raw
