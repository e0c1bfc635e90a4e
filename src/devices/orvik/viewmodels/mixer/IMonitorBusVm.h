#pragma once
// The monitor section's source-bus strip: the bus the selected monitor listens to, whether the
// monitor is pinned (it then keeps its source when the page shows another bus), and the
// monitor's output meters. Meter indexes are entries of the device's 94 meters.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStripVm.h"

#include <cstdint>

namespace Devices::Orvik::ViewModels::Mixer
{

class IMonitorBusVm : public virtual SolvaneCommon::ViewModels::Mixer::IBasicStripVm
{
public:
    static constexpr const char* cIsPinnedProperty = "IsPinned";
    static constexpr const char* cIsStereoProperty = "IsStereo";

    virtual bool IsPinned() const = 0;
    virtual bool IsStereo() const = 0;
    virtual std::int32_t MeterIndexL() const = 0;
    virtual std::int32_t MeterIndexR() const = 0;
    virtual std::int32_t MeterIndexMono() const = 0;
    // Unpinning makes the monitor listen to the bus the page shows at once.
    virtual void TogglePinned() = 0;
    // The monitor listens to the bus the page shows, pinned or not.
    virtual void AlignCurrentBus() = 0;
};

} // namespace Devices::Orvik::ViewModels::Mixer
