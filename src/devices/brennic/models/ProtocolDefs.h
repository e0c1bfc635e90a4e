#pragma once
// Brennic's LED word (u16 at offset 20 of the status): for channel c, the talk button LED is
// bit c, the presence LED bit 4 + c and the call LED bit 8 + c (the masks are channel 0's).
#include "devices/compactunits/models/ProtocolDefs.h"

namespace Devices::Brennic::Models
{

struct ProtocolDefs : CompactUnits::Models::ProtocolDefs
{
    static constexpr std::uint32_t ButtonLedMask = 1;
    static constexpr std::uint32_t PresenceLedMask = 16;
    static constexpr std::uint32_t CallLedMask = 256;
};

} // namespace Devices::Brennic::Models
