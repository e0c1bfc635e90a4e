#pragma once
// The alerter (report 12 and preset block 12), exactly 60 bytes: 0 the 27 sender channels (one
// byte per control cluster), 27 reserved, 28 the 27 receiver channels, 55 reserved, 56 the three
// voices' chime volume indexes, 59 reserved.
#include <array>
#include <cstdint>

namespace Devices::Solvane::Models::Raw
{

struct AlerterReport
{
    static constexpr std::uint32_t Size = 60;
    static constexpr std::uint32_t SendersAt = 0;
    static constexpr std::uint32_t ReceiversAt = 28;
    static constexpr std::uint32_t ChimeVolumesAt = 56;

    using Bytes = std::array<std::uint8_t, Size>;
};

} // namespace Devices::Solvane::Models::Raw
