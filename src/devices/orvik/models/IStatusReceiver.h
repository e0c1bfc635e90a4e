#pragma once
// What the Orvik's status announces besides its meters: the on-air state (status flag bit 2).
#include "vt/lib/Event.h"

namespace Devices::Orvik::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // Raised on the UI thread when the state changed or the parse was forced, with the latest
    // state when the UI thread takes it.
    virtual const Vt::Lib::Event<bool>& OnOnAir() const = 0;
};

} // namespace Devices::Orvik::Models
