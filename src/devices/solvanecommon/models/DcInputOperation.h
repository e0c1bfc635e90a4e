#pragma once
// What a DC input does to one control cluster. Stored in 4 bits.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class DcInputOperation : std::uint8_t
{
    None = 0,
    ButtonAction = 1,
    Follow = 2,
    MomentaryOn = 3,
    MomentaryOff = 4,
    On = 5,
    Off = 6,
    _numOperations = 7,
    _mask = 15,
};

} // namespace Devices::SolvaneCommon::Models
