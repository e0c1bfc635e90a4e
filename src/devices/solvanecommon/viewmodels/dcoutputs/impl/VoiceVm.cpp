/*
 * Builds one voice's clusters and links them with the page: switches go up with the voice number
 * added, reported connections and the enabled state come down.
 */
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/VoiceVm.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

VoiceVm::VoiceVm(std::uint32_t voiceNum, DcOutputs::IFunctionVm& function, const DeviceParams& deviceParams)
    : VoiceVmBase(voiceNum), m_function(function)
{
    // Clusters are added in number order, so a cluster's number is also its place in the list, as
    // UpdateSource expects.
    for (std::uint32_t m = 0; m < deviceParams.NumControlClustersPerVoice(); ++m)
        AddCluster(std::make_unique<ControlClusterVm>(m, *this));
}

void VoiceVm::SendSource(std::uint32_t mixControlNum, bool enabled)
{
    m_function.SendSource(Index(), mixControlNum, enabled);
}

void VoiceVm::Enable(bool enabled)
{
    for (const auto& cluster : Clusters())
        cluster->StoreIsEnabled(enabled);
}

void VoiceVm::UpdateSource(std::uint32_t mixControlNum, bool connected)
{
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StoreIsConnected(connected);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
