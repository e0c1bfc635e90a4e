/*
 * Carries traffic both ways between a voice's clusters and the device. Commands go out through the
 * command sender: alert channels under a device-wide cluster index, the chime volume under the
 * plain voice number. In the other direction the page pushes in the alive state, the chime volume
 * and the channel names, and the names are handed on to every cluster.
 */
#include "devices/solvane/viewmodels/alerter/impl/VoiceVm.h"

#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"

namespace Devices::Solvane::ViewModels::Alerter::Impl
{

VoiceVm::VoiceVm(Models::ICommandSender& commandSender, std::int32_t voiceNum, std::int32_t numClusters,
                 std::shared_ptr<const Vt::Common::ValueFormatter> potFormatter)
    : m_commandSender(commandSender), m_voiceNum(voiceNum), m_potFormatter(std::move(potFormatter))
{
    for (std::int32_t m = 0; m < numClusters; ++m)
    {
        // Each cluster keeps its own allocation, so the raw pointers taken below stay valid while
        // the vector grows. The cluster is given this voice by reference, so the voice must not be
        // moved afterwards.
        m_clusters.push_back(std::make_unique<ControlClusterVm>(m, *this));
        m_clusterVms.push_back(m_clusters.back().get());
    }
}

std::string VoiceVm::Label() const
{
    return SolvaneCommon::ViewModels::Impl::VoiceNames::VoiceLabel(static_cast<std::uint32_t>(m_voiceNum));
}

void VoiceVm::SendAlertSender(std::int32_t mixControl, std::int32_t channel)
{
    m_commandSender.SendAlertSender(ClusterIndex(mixControl), channel);
}

void VoiceVm::SendAlertReceiver(std::int32_t mixControl, std::int32_t channel)
{
    m_commandSender.SendAlertReceiver(ClusterIndex(mixControl), channel);
}

void VoiceVm::SendChimeVolumeIndex(std::int32_t index)
{
    m_commandSender.SendChimeVolume(m_voiceNum, index);
}

void VoiceVm::SetIsAlive(bool isAlive)
{
    m_isAlive = isAlive;
    NotifyChanged(cIsAliveProperty);
}

void VoiceVm::StoreChimeVolumeIndex(std::int32_t index)
{
    SetAndNotify(m_chimeVolumeIndex, index, cChimeVolumeIndexProperty);
}

void VoiceVm::SetInChannelsNames(const std::vector<std::string>& names)
{
    for (const auto& cluster : m_clusters)
        cluster->StoreInChannelNames(names);
}

void VoiceVm::SetOutChannelsNames(const std::vector<std::string>& names)
{
    for (const auto& cluster : m_clusters)
        cluster->StoreOutChannelNames(names);
}

ControlClusterVm* VoiceVm::Cluster(std::uint32_t mixControl)
{
    // The parameter is unsigned, so a negative number converted to it becomes huge and gives null
    // as well.
    return mixControl < m_clusters.size() ? m_clusters[mixControl].get() : nullptr;
}

void VoiceVm::OnChannelNameChanged(std::int32_t which, std::int32_t channel, const std::string& entry)
{
    for (const auto& cluster : m_clusters)
        cluster->ChangeChannelName(which, channel, entry);
}

std::int32_t VoiceVm::ClusterIndex(std::int32_t mixControl) const
{
    // Clusters are numbered through voice after voice: with nine per voice, cluster 4 of voice 2
    // is 2 × 9 + 4 = 22.
    return m_voiceNum * static_cast<std::int32_t>(m_clusters.size()) + mixControl;
}

} // namespace Devices::Solvane::ViewModels::Alerter::Impl
