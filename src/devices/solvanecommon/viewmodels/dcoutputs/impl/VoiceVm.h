#pragma once
// A voice of the DC outputs page: its clusters' switches go to the page with this voice's
// number; the page enables or disables them all.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/ControlClusterVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoiceVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

class VoiceVm final : public ViewModels::Impl::VoiceVmBase<IVoiceVm, ControlClusterVm, IControlClusterVm>
{
public:
    VoiceVm(std::uint32_t voiceNum, DcOutputs::IFunctionVm& function, const DeviceParams& deviceParams);

    void SendSource(std::uint32_t mixControlNum, bool enabled) override;
    void Enable(bool enabled);
    void UpdateSource(std::uint32_t mixControlNum, bool connected);

private:
    DcOutputs::IFunctionVm& m_function;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
