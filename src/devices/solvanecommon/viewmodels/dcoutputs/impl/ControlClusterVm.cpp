/*
 * Keeps a cluster's switch in step with the device: the setter only sends through the voice, and
 * the shown state changes in StoreIsConnected.
 */
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/ControlClusterVm.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

ControlClusterVm::ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice)
    : ControlClusterVmBase(mixControlNum), m_voiceVm(voice)
{
}

void ControlClusterVm::SetIsConnected(bool isConnected)
{
    // The field keeps its old value after sending, so repeating the set before the report sends
    // again.
    if (isConnected != m_isConnected)
        m_voiceVm.SendSource(MixControlNum(), isConnected);
}

void ControlClusterVm::StoreIsConnected(bool isConnected)
{
    SetAndNotify(m_isConnected, isConnected, cIsConnectedProperty);
}

void ControlClusterVm::StoreIsEnabled(bool isEnabled)
{
    SetAndNotify(m_isEnabled, isEnabled, cIsEnabledProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
