/*
 * Builds one voice's clusters and carries operations both ways: a cluster's choice goes up to the
 * page with the voice number added, while reported operations and the enabled state come down to
 * the clusters.
 */
#include "devices/solvanecommon/viewmodels/dcinputs/impl/VoiceVm.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

VoiceVm::VoiceVm(std::uint32_t voiceNum, DcInputs::IFunctionVm& function, const DeviceParams& deviceParams)
    : VoiceVmBase(voiceNum), m_function(function)
{
    for (std::uint32_t m = 0; m < deviceParams.NumControlClustersPerVoice(); ++m)
        AddCluster(std::make_unique<ControlClusterVm>(m, *this));
}

void VoiceVm::SendOperation(std::uint32_t slaveMixControlNum, Models::DcInputOperation operation)
{
    m_function.SendOperation(Index(), slaveMixControlNum, operation);
}

void VoiceVm::Enable(bool enabled)
{
    for (const auto& cluster : Clusters())
        cluster->StoreIsEnabled(enabled);
}

void VoiceVm::UpdateOperation(std::uint32_t mixControlNum, Models::DcInputOperation operation)
{
    // A number past the last cluster is dropped here, because Cluster() would throw.
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StoreOperation(operation);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
