/*
 * Keeps the user's choice apart from the shown value: SetOperation only sends, and m_operation
 * changes in StoreOperation alone.
 */
#include "devices/solvanecommon/viewmodels/dcinputs/impl/ControlClusterVm.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

ControlClusterVm::ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice)
    : ControlClusterVmBase(mixControlNum), m_voiceVm(voice)
{
}

void ControlClusterVm::SetOperation(Models::DcInputOperation operation)
{
    // The compare is with the last stored operation, so writing back a value that was just
    // reported sends nothing.
    if (operation != m_operation)
        m_voiceVm.SendOperation(MixControlNum(), operation);
}

void ControlClusterVm::StoreOperation(Models::DcInputOperation operation)
{
    SetAndNotify(m_operation, operation, cOperationProperty);
}

void ControlClusterVm::StoreIsEnabled(bool isEnabled)
{
    SetAndNotify(m_isEnabled, isEnabled, cIsEnabledProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
