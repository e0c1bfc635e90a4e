#pragma once
// A level and pan of the mixer page, whatever drives it. Setting Volume or Pan sends the change;
// the controller's sender updates it. Changed is raised on the UI thread.
#include "devices/solvanecommon/models/GainControllerEvent.h"
#include "devices/solvanecommon/models/GainControllerType.h"
#include "devices/solvanecommon/models/IAudioController.h"
#include "vt/lib/INotifyChanged.h"

namespace Devices::SolvaneCommon::Models
{

class IGainController : public IAudioController, public virtual Vt::Lib::INotifyChanged<GainControllerEvent>
{
public:
    // The index its sender uses (a pot: the control-cluster index; -1 for no pot).
    virtual std::int32_t Position() const = 0;
    virtual GainControllerType Type() const = 0;
    virtual std::int32_t Volume() const = 0;
    virtual void SetVolume(std::int32_t volume) = 0;
    virtual std::int32_t Pan() const = 0;
    virtual void SetPan(std::int32_t pan) = 0;
};

} // namespace Devices::SolvaneCommon::Models
