#pragma once
// The pots' range, resolution and volume and pan locks as the pot-settings report tells them.
#include "devices/orvik/models/PotSettingsReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Orvik::Models
{

class IPotSettingsState
{
public:
    virtual ~IPotSettingsState() = default;

    // One event per changed setting; raised on the network receive thread.
    virtual const Vt::Lib::Event<PotSettingsReportArgs>& OnReport() const = 0;
    // Raises every setting of every control on the calling thread.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Orvik::Models
