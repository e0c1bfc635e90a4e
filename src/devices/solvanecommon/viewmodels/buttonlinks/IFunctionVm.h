#pragma once
// The "Button Relations" page: a tap makes a button the master (tapping the master again clears
// the selection); a slave's link choice is sent for the current master.
#include "devices/solvanecommon/viewmodels/buttonlinks/IVoiceVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    virtual const std::vector<IVoiceVm*>& VoiceVms() const = 0;
    virtual void OnMasterTapped(std::uint32_t voiceNum, std::uint32_t mixControlNum) = 0;
    virtual void SendButtonLink(std::uint32_t slaveVoiceNum, std::uint32_t slaveMixControlNum,
                                Vt::Device::Types::ButtonLinkEx link) = 0;
    virtual void SendRestoreDefaults() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
