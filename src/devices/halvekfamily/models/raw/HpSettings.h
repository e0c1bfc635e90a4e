#pragma once
// Report type 5 (HpOutput) and the tail of the Mixer preset part, 4 bytes:
//   0 headphone volume (0-100), 1 headset volume (0-100)
//   2 flags: bits 0-2 headphone source, bits 3-5 headset source, bit 6 headphone/headset swap
//   3 reserved
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Devices::HalvekFamily::Models::Raw
{

struct HpSettings
{
    static constexpr std::uint32_t Size = 4;

    static constexpr std::uint8_t cHpSourceMask = 7;
    static constexpr std::uint32_t cHsSourceShift = 3;
    static constexpr std::uint8_t cHsSourceMask = 7u << cHsSourceShift;
    static constexpr std::uint8_t cSwapBit = 1u << 6;

    std::uint8_t hpVolume = 0;
    std::uint8_t hsVolume = 0;
    std::uint8_t flags = 0;
    std::uint8_t reserved = 0;

    // RangeError("offset") when b is shorter than Size.
    static HpSettings Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        HpSettings r;
        r.reserved = ByteOrder::LoadLe<std::uint8_t>(b, 3);
        r.flags = ByteOrder::LoadLe<std::uint8_t>(b, 2);
        r.hsVolume = ByteOrder::LoadLe<std::uint8_t>(b, 1);
        r.hpVolume = ByteOrder::LoadLe<std::uint8_t>(b, 0);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe<std::uint8_t>(b, 3, reserved);
        ByteOrder::StoreLe<std::uint8_t>(b, 2, flags);
        ByteOrder::StoreLe<std::uint8_t>(b, 1, hsVolume);
        ByteOrder::StoreLe<std::uint8_t>(b, 0, hpVolume);
    }

    bool operator==(const HpSettings&) const = default;
};

} // namespace Devices::HalvekFamily::Models::Raw
