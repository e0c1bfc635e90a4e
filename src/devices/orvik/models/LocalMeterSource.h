#pragma once
// The Orvik's local meters, indexes 0 to 29 of its meter array; 30 to 61 are the Dante
// outputs, 62 to 93 the Dante inputs.
#include <cstdint>

namespace Devices::Orvik::Models
{

enum class LocalMeterSource : std::uint8_t
{
    _first = 0,
    Mic1 = 0,
    Mic2,
    Mic3,
    MicRaw1,
    MicRaw2,
    MicRaw3,
    LineIn1,
    LineIn2,
    LineIn3,
    LineIn4,
    LineIn5,
    LineIn6,
    Aes3InL,
    Aes3InR,
    Fb1,
    Fb2,
    _numInputs = 16,
    Mon1 = 16,
    Mon2,
    Mon3,
    Mon4,
    Mon5,
    Mon6,
    LineOut1,
    LineOut2,
    LineOut3,
    LineOut4,
    LineOut5,
    LineOut6,
    Aes3OutL,
    Aes3OutR,
    _lastValid = 29,
    _numSources = 30,
};

} // namespace Devices::Orvik::Models
