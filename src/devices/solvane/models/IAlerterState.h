#pragma once
// The alerter's settings as the alerter report tells them: each control cluster's alert sender
// and receiver channel, and each voice's chime volume.
#include "devices/solvane/models/AlerterReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Solvane::Models
{

class IAlerterState
{
public:
    virtual ~IAlerterState() = default;

    // Raised on the UI thread.
    virtual const Vt::Lib::Event<AlerterReportArgs>& OnReport() const = 0;
    // UI thread, on the calling thread: the 27 senders, the 27 receivers, the 3 chime volumes.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Solvane::Models
