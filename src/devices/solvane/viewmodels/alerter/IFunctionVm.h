#pragma once
// The alerter page ("Alert Senders and Receivers"): the voices and the restore of the alerts.
#include "devices/solvane/viewmodels/alerter/IVoiceVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::Solvane::ViewModels::Alerter
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    virtual const std::vector<IVoiceVm*>& VoiceVms() const = 0;
    virtual void SendRestoreDefaults() = 0;
};

} // namespace Devices::Solvane::ViewModels::Alerter
