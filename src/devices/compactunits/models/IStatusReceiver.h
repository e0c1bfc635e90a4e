#pragma once
// What a compact unit's status tells besides the meters: its LEDs (Vennic: bit b = talk button
// b; Ostrel: bit 0 PGM, bit 1 TB; Brennic: the LED word of ProtocolDefs' masks) and its
// temperature code (degrees = code x 0.5 + 44.0). Each is raised on the UI thread when it
// changes, and after InvalidateCache with the next status whether or not it changed.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CompactUnits::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    virtual const Vt::Lib::Event<std::uint32_t>& OnLeds() const = 0;
    virtual const Vt::Lib::Event<std::int32_t>& OnTemperature() const = 0;
    // The next status announces everything again and every report is asked for.
    virtual void InvalidateCache() = 0;
};

} // namespace Devices::CompactUnits::Models
