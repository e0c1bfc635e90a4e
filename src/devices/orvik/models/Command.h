#pragma once
// The Orvik's opcodes in the family's free slots; the family's 5 to 24, 28, 30 to 32 and 193
// are used beside them. 34 is a short command like the others: it lies within the 4-byte range.
#include <cstdint>

namespace Devices::Orvik::Models
{

enum class Command : std::uint8_t
{
    MonitorBus = 25,
    MonitorLineOut = 26,
    TestTone = 27,
    PotResolution = 29,
    VolumeLock = 33,
    MainMeterIndex = 34,
};

} // namespace Devices::Orvik::Models
