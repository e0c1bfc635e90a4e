#pragma once
// The buttons' modes as the button-modes report tells them.
#include "devices/orvik/models/ButtonModeReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Orvik::Models
{

class IButtonModesState
{
public:
    virtual ~IButtonModesState() = default;

    // One event per changed mode; raised on the network receive thread.
    virtual const Vt::Lib::Event<ButtonModeReportArgs>& OnReport() const = 0;
    // Raises every button's mode on the calling thread.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Orvik::Models
