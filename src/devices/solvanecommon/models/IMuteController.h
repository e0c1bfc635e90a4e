#pragma once
// A mute of the mixer page, whatever drives it: its lamp, and a press that its sender turns
// into a command. Changed is raised on the UI thread.
#include "devices/solvanecommon/models/IAudioController.h"
#include "devices/solvanecommon/models/MuteControllerEvent.h"
#include "devices/solvanecommon/models/MuteControllerType.h"
#include "vt/lib/INotifyChanged.h"

namespace Devices::SolvaneCommon::Models
{

class IMuteController : public IAudioController, public virtual Vt::Lib::INotifyChanged<MuteControllerEvent>
{
public:
    // The index its sender uses (a button: the control-cluster index; -1 for no button).
    virtual std::int32_t Position() const = 0;
    virtual MuteControllerType Type() const = 0;
    virtual bool IsLedLit() const = 0;
    virtual void SetIsPressed(bool isPressed) = 0;
};

} // namespace Devices::SolvaneCommon::Models
