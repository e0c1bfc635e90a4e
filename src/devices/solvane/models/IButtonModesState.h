#pragma once
// The front-panel buttons' modes as the button-modes report tells them.
#include "devices/solvane/models/ButtonModeReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Solvane::Models
{

class IButtonModesState
{
public:
    virtual ~IButtonModesState() = default;

    // A button's mode changed; raised on the UI thread.
    virtual const Vt::Lib::Event<ButtonModeReportArgs>& OnReport() const = 0;
    // UI thread: announces all 27 modes, voice after voice, on the calling thread.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Solvane::Models
