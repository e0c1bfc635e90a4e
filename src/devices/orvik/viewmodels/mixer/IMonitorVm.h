#pragma once
// The mixer page's monitor section: one of the three monitors (0 = A, 1 = B, 2 = C) at a time,
// its source-bus, headphone and line strips, and whether the line strip is shown (while the
// monitor's line-out is enabled).
#include "devices/orvik/viewmodels/mixer/IMonitorBusVm.h"
#include "devices/orvik/viewmodels/mixer/IMonitorHpVm.h"
#include "devices/orvik/viewmodels/mixer/IMonitorLineVm.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>

namespace Devices::Orvik::ViewModels::Mixer
{

class IMonitorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cShowLineOutProperty = "ShowLineOut";
    static constexpr const char* cSelectedMonitorProperty = "SelectedMonitor";

    virtual IMonitorBusVm& MonitorBusVm() = 0;
    virtual IMonitorHpVm& MonitorHpVm() = 0;
    virtual IMonitorLineVm& MonitorLineVm() = 0;
    virtual bool ShowLineOut() const = 0;
    virtual std::int32_t SelectedMonitor() const = 0;
    // A monitor outside 0 to 2 is ignored.
    virtual void SetSelectedMonitor(std::int32_t monitor) = 0;
};

} // namespace Devices::Orvik::ViewModels::Mixer
