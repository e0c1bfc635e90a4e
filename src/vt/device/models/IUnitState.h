#pragma once
// Sample rate, clock, converter filters, link, power supply and PoE state of a device.
#include "vt/device/models/UnitStateArgs.h"
#include "vt/lib/Event.h"

namespace Vt::Device::Models
{

class IUnitState
{
public:
    virtual ~IUnitState() = default;

    // Raised on the UI thread, in the order of the fields and flags of each report.
    virtual const Vt::Lib::Event<UnitStateArgs>& OnStateChanged() const = 0;
    // The announced sample rate in hertz.
    virtual std::int32_t SampleRate() const = 0;
    // Announces every field again from the announced values.
    virtual void ForceUpdate() = 0;
};

} // namespace Vt::Device::Models
