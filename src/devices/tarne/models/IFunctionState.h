#pragma once
// The TarnE's Settings report as change events: one per changed field of each report taken, in
// the order input choices, input selections, clock source, DAC level, transmit rate, receive
// rates (pair order), on the UI thread.
#include "devices/tarne/models/ReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::TarnE::Models
{

class IFunctionState
{
public:
    virtual ~IFunctionState() = default;

    virtual const Vt::Lib::Event<ReportArgs>& OnReport() const = 0;
    // UI thread: announces every value last announced, now, in the order above (every pair's
    // receive rate).
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::TarnE::Models
