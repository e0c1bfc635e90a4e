#pragma once
// A control cluster of the DC outputs page: its switch sends through the voice and shows what
// the device reports.
#include "devices/solvanecommon/viewmodels/dcoutputs/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/ControlClusterVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

class ControlClusterVm final : public ViewModels::Impl::ControlClusterVmBase<IControlClusterVm>
{
public:
    ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice);

    bool IsConnected() const override { return m_isConnected; }
    void SetIsConnected(bool isConnected) override;
    bool IsEnabled() const override { return m_isEnabled; }

    void StoreIsConnected(bool isConnected);
    void StoreIsEnabled(bool isEnabled);

private:
    IVoiceVm& m_voiceVm;
    bool m_isEnabled = false;
    bool m_isConnected = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
