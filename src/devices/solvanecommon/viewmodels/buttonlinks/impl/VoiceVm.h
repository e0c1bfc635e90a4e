#pragma once
// A voice of the button links page: taps and link choices go to the page with this voice's
// number; the page sets the roles, the device's links and link flags.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/ControlClusterVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoiceVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
{

class VoiceVm final : public ViewModels::Impl::VoiceVmBase<IVoiceVm, ControlClusterVm, IControlClusterVm>
{
public:
    VoiceVm(ButtonLinks::IFunctionVm& function, std::uint32_t voiceNum, const DeviceParams& deviceParams);

    void OnMasterTapped(std::uint32_t mixControlNum) override;
    void SendButtonLink(std::uint32_t slaveMixControlNum, Vt::Device::Types::ButtonLinkEx link) override;

    void MakeAllIdle();
    void MakeAllSlave();
    void MakeMaster(std::uint32_t mixControlNum);
    void UpdateLink(std::uint32_t mixControlNum, Vt::Device::Types::ButtonLinkEx link);
    void UpdateHasLinks(std::uint32_t mixControlNum, bool hasLinks);

private:
    void SetAllRoles(ButtonRole role);

    ButtonLinks::IFunctionVm& m_function;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
