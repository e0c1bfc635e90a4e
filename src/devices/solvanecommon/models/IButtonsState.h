#pragma once
// The front-panel buttons of a mixer, listed as the pots are (entry 0: no button).
#include "devices/solvanecommon/models/IMuteController.h"

#include <span>

namespace Devices::SolvaneCommon::Models
{

class IButtonsState
{
public:
    virtual ~IButtonsState() = default;

    virtual std::span<IMuteController* const> Buttons() const = 0;
    // UI thread: every button raises its lamp and type events.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::SolvaneCommon::Models
