#pragma once
// What the Orvik's status announces besides its meters: the on-air state (status flag bit 2).
#include "vt/lib/Event.h"

namespace Devices::Orvik::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // Raised on the network receive thread when the state changed or the parse was forced; a
    // subscriber that touches the page hands over to the UI thread itself.
    virtual const Vt::Lib::Event<bool>& OnOnAir() const = 0;
};

} // namespace Devices::Orvik::Models
