#pragma once
// The pots' ranges as the pot-settings report tells them.
#include "devices/solvane/models/PotRangeReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Solvane::Models
{

class IPotSettingsState
{
public:
    virtual ~IPotSettingsState() = default;

    // A pot's range changed; raised on the UI thread.
    virtual const Vt::Lib::Event<PotRangeReportArgs>& OnReport() const = 0;
    // UI thread: announces every pot's range, voice after voice, on the calling thread.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Solvane::Models
