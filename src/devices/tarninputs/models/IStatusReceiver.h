#pragma once
// The channel values read from each status packet, as events on the UI thread.
#include "devices/tarninputs/models/StatusArgs.h"
#include "vt/lib/Event.h"

namespace Devices::TarnInputs::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // A channel's mode or gain changed (or was re-announced after InvalidateCache); the modes
    // of one status come before its gains. Raised on the UI thread.
    virtual const Vt::Lib::Event<StatusArgs>& OnChannelStatus() const = 0;
    // The next status reports every channel's mode and gain.
    virtual void InvalidateCache() = 0;
};

} // namespace Devices::TarnInputs::Models
