#pragma once
// A control cluster of the DC inputs page: enabled while an input pin is selected; a new
// operation is sent through the voice and shown when the device reports it.
#include "devices/solvanecommon/viewmodels/dcinputs/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/ControlClusterVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

class ControlClusterVm final : public ViewModels::Impl::ControlClusterVmBase<IControlClusterVm>
{
public:
    ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice);

    bool IsEnabled() const override { return m_isEnabled; }
    Models::DcInputOperation Operation() const override { return m_operation; }
    void SetOperation(Models::DcInputOperation operation) override;

    void StoreOperation(Models::DcInputOperation operation);
    void StoreIsEnabled(bool isEnabled);

private:
    IVoiceVm& m_voiceVm;
    bool m_isEnabled = false;
    Models::DcInputOperation m_operation = Models::DcInputOperation::None;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
