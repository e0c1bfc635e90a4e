#pragma once
// What the view models read of a speaker's status: its volume and amplifier temperature.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // Raised on the UI thread with the new volume (0-255 as the status carries it).
    virtual const Vt::Lib::Event<std::int32_t>& OnVolume() const = 0;
    // Raised on the UI thread with the new signed raw temperature (degrees = raw x 0.5 + 44).
    virtual const Vt::Lib::Event<std::int32_t>& OnTemperature() const = 0;
    virtual std::int32_t Volume() const = 0;
    virtual std::int32_t Temperature() const = 0;
};

} // namespace Devices::CorlaSpeakers::Models
