#pragma once
// The TarnE's own command ids (the first byte of a SetControl payload); all are 4-byte commands.
#include <cstdint>

namespace Devices::TarnE::Models
{

enum class Command : std::uint8_t
{
    InputChoice = 5,   // pair, InputChoice
    TxClockSource = 6, // ClockSource of the AES3 transmitter
    DacLevel = 7,      // DacLevel
    _end4 = 8,
    _end8 = 129,
    _endvar = 193,
};

} // namespace Devices::TarnE::Models
