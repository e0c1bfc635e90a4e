#pragma once
// Ostrel's own command ids (the first byte of a SetControl command), behind the framework's
// 1 to 4.
#include <cstdint>

namespace Devices::Ostrel::Models
{

enum class Command : std::uint8_t
{
    MicGain = 5,
    Phantom = 6,
    Compressor = 7,
    PotVolume = 8,
    PotPan = 9,
    Button = 10,
    ButtonMode = 11,
    ButtonLink = 12,
    PotMode = 13,
    MicGainLock = 14,
    PhantomLock = 15,
    _end4 = 16,
    _end8 = 129,
    _endVar = 193,
};

} // namespace Devices::Ostrel::Models
