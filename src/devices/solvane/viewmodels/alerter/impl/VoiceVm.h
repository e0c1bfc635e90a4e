/*
 * Holds the state the views read for one voice and the entry points through which the page updates
 * it. The overrides of IVoiceVm are the view's side: getters for the stored values and Send
 * methods that go straight to the command sender without touching those values. The remaining
 * public methods are the page's side and change the stored values or the clusters.
 */
#pragma once
// A voice of the alerter page: its nine clusters, whose commands go out with the cluster's index
// (voice × 9 + cluster), and its chime volume.
#include "devices/solvane/models/ICommandSender.h"
#include "devices/solvane/viewmodels/alerter/IVoiceVm.h"
#include "devices/solvane/viewmodels/alerter/impl/ControlClusterVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::Alerter::Impl
{

class VoiceVm final : public Vt::Lib::Notifier, public virtual IVoiceVm
{
public:
    // The command sender is kept by reference and must outlive the voice.
    VoiceVm(Models::ICommandSender& commandSender, std::int32_t voiceNum, std::int32_t numClusters,
            std::shared_ptr<const Vt::Common::ValueFormatter> potFormatter);

    bool IsAlive() const override { return m_isAlive; }
    std::string Label() const override;
    const std::shared_ptr<const Vt::Common::ValueFormatter>& PotFormatter() const override
    {
        return m_potFormatter;
    }
    std::int32_t ChimeVolumeIndex() const override { return m_chimeVolumeIndex; }
    const std::vector<IControlClusterVm*>& ControlClusterVms() const override { return m_clusterVms; }
    void SendAlertSender(std::int32_t mixControl, std::int32_t channel) override;
    void SendAlertReceiver(std::int32_t mixControl, std::int32_t channel) override;
    void SendChimeVolumeIndex(std::int32_t index) override;

    // Announced at every call.
    void SetIsAlive(bool isAlive);
    void StoreChimeVolumeIndex(std::int32_t index);
    void SetInChannelsNames(const std::vector<std::string>& names);
    void SetOutChannelsNames(const std::vector<std::string>& names);
    // A cluster beyond the voice's is ignored.
    ControlClusterVm* Cluster(std::uint32_t mixControl);
    void OnChannelNameChanged(std::int32_t which, std::int32_t channel, const std::string& entry);

private:
    std::int32_t ClusterIndex(std::int32_t mixControl) const;

    Models::ICommandSender& m_commandSender;
    std::int32_t m_voiceNum;
    std::shared_ptr<const Vt::Common::ValueFormatter> m_potFormatter;
    // A voice counts as alive until the page says otherwise.
    bool m_isAlive = true;
    std::int32_t m_chimeVolumeIndex = 0;
    std::vector<std::unique_ptr<ControlClusterVm>> m_clusters;
    // The same clusters in the same order as m_clusters, as non-owning interface pointers for the
    // views. Both lists are filled in the constructor and must stay in step.
    std::vector<IControlClusterVm*> m_clusterVms;
};

} // namespace Devices::Solvane::ViewModels::Alerter::Impl
