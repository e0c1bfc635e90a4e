#pragma once
// The front-panel pots of a mixer: entry 0 stands for no pot, entry n is pot n (control cluster
// n - 1), so an assignment value n picks entry n.
#include "devices/solvanecommon/models/IGainController.h"

#include <span>

namespace Devices::SolvaneCommon::Models
{

class IPotsState
{
public:
    virtual ~IPotsState() = default;

    virtual std::span<IGainController* const> Pots() const = 0;
    // UI thread: every pot raises its volume, pan and type events.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::SolvaneCommon::Models
