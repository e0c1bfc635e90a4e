#pragma once
// What the Solvane's status announces besides pots and buttons: each changed field of a voice's
// front input, in a fixed order, and the on-air lamp. Named apart from the framework receiver's
// OnStatus, which carries the framework's own events.
#include "devices/solvane/models/StatusArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Solvane::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // Raised on the UI thread.
    virtual const Vt::Lib::Event<StatusArgs>& OnVoiceStatus() const = 0;
};

} // namespace Devices::Solvane::Models
