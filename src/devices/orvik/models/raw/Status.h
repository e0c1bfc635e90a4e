#pragma once
// The Orvik's 96-byte status block: one raw meter byte per meter (0 to 93; the level is
// 255 - raw), then two unused bytes. Its generation table covers the 109 report types 4 to 112.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Devices::Orvik::Models::Raw
{

struct Status
{
    static constexpr std::size_t Size = 96;
    static constexpr std::int32_t NumReportTypes = 109;
    static constexpr std::size_t NumMeters = 94;
    // The on-air bit of the status flags.
    static constexpr std::uint32_t cOnAirMask = 4;

    // The meter bytes of a block of at least Size bytes.
    static std::span<const std::uint8_t> Meters(std::span<const std::uint8_t> block)
    {
        return block.first(NumMeters);
    }
};

} // namespace Devices::Orvik::Models::Raw
