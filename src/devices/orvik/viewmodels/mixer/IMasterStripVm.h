#pragma once
// The Orvik's master strip: a line output whose monitor's line-out is on carries the monitor
// instead of its bus (rerouted); setting it switches that monitor's line-out. Other outputs
// are never rerouted.
#include "devices/orvik/viewmodels/mixer/IStripVm.h"

namespace Devices::Orvik::ViewModels::Mixer
{

class IMasterStripVm : public virtual IStripVm
{
public:
    static constexpr const char* cIsReroutedProperty = "IsRerouted";

    virtual bool IsRerouted() const = 0;
    virtual void SetIsRerouted(bool isRerouted) = 0;
};

} // namespace Devices::Orvik::ViewModels::Mixer
