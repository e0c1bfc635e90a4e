#pragma once
// What the framework and the view models see of a device's status receiver.
#include "vt/device/models/StatusArgs.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Vt::Device::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // Raised on the UI thread.
    virtual const Vt::Lib::Event<StatusArgs>& OnStatus() const = 0;
    // A report whose generation changed; raised on the UI thread.
    virtual const Vt::Lib::Event<std::int32_t>& OnReportMissing() const = 0;
    // The last accepted generation of a report type; -1 beyond the table.
    virtual std::int32_t GetReportGeneration(std::int32_t reportType) const = 0;
    // The next status packet is taken as all-changed: every flag and value is announced again
    // and every report fetched again.
    virtual void InvalidateCache() = 0;
};

} // namespace Vt::Device::Models
