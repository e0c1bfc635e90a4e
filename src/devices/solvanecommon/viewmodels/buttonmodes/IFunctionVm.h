#pragma once
// The "Pot Ranges and Button Modes" page: the voices and the two restores.
#include "devices/solvanecommon/viewmodels/buttonmodes/IVoiceVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    virtual const std::vector<IVoiceVm*>& VoiceVms() const = 0;
    virtual void SendRestoreDefaultRanges() = 0;
    virtual void SendRestoreDefaultModes() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes
