#pragma once
// The pot settings (report 5 and preset block 7): one u16 per control cluster (0 to 26), then 2
// reserved bytes, 56 bytes little-endian. Bit 0 range limited, bit 1 high resolution, bit 2
// volume lock, bit 3 pan lock.
#include "vt/lib/ByteOrder.h"
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Raw
{

struct PotSettingsReport
{
    static constexpr std::uint32_t Size = 56;
    static constexpr std::uint32_t NumMixControls = 27;
    static constexpr std::uint16_t RangePos = 0;
    static constexpr std::uint16_t RangeMask = 1u << 0;
    static constexpr std::uint16_t HighResolutionMask = 1u << 1;
    static constexpr std::uint16_t VolumeLockMask = 1u << 2;
    static constexpr std::uint16_t PanLockMask = 1u << 3;

    std::array<std::uint16_t, NumMixControls> settings{};

    bool operator==(const PotSettingsReport&) const = default;

    // RangeError("offset") when b is shorter than Size.
    static PotSettingsReport Read(std::span<const std::uint8_t> b)
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        PotSettingsReport r;
        for (std::size_t i = 0; i < NumMixControls; ++i)
            r.settings[i] = Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2 * i);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        for (std::size_t i = 0; i < NumMixControls; ++i)
            Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2 * i, settings[i]);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2 * NumMixControls, 0);
    }
};

} // namespace Devices::Solvane::Models::Raw
