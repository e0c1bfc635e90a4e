#pragma once
// A voice of the DC inputs page: its clusters' operations go to the page with this voice's
// number; the page enables or disables them all.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/viewmodels/dcinputs/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/dcinputs/impl/ControlClusterVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoiceVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

class VoiceVm final : public ViewModels::Impl::VoiceVmBase<IVoiceVm, ControlClusterVm, IControlClusterVm>
{
public:
    VoiceVm(std::uint32_t voiceNum, DcInputs::IFunctionVm& function, const DeviceParams& deviceParams);

    void SendOperation(std::uint32_t slaveMixControlNum, Models::DcInputOperation operation) override;
    void Enable(bool enabled);
    void UpdateOperation(std::uint32_t mixControlNum, Models::DcInputOperation operation);

private:
    DcInputs::IFunctionVm& m_function;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
