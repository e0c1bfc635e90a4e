#pragma once
// What a voice of the family's settings pages shares: its number and "Commentator" label, its
// alive state (announced on every set, changed or not, for the caption's colour) and its
// control clusters, whose labels it updates. TCluster has StoreLabel. UI thread.
#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"
#include "vt/lib/Notifier.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Impl
{

template <typename TInterface, typename TCluster, typename TClusterInterface>
class VoiceVmBase : public Vt::Lib::Notifier, public virtual TInterface
{
public:
    static constexpr const char* cIsAliveProperty = "IsAlive";

    VoiceVmBase(const VoiceVmBase&) = delete;
    VoiceVmBase& operator=(const VoiceVmBase&) = delete;

    bool IsAlive() const override { return m_isAlive; }
    std::uint32_t Index() const override { return m_voiceNum; }
    std::string Label() const override { return VoiceNames::VoiceLabel(m_voiceNum); }
    const std::vector<TClusterInterface*>& ControlClusterVms() const override { return m_clusterVms; }

    void SetIsAlive(bool isAlive)
    {
        m_isAlive = isAlive;
        NotifyChanged(cIsAliveProperty);
    }
    // A label of this voice's cluster; one beyond them is ignored.
    void UpdateLabel(std::uint32_t mixControlNum, const std::string& text)
    {
        if (mixControlNum < m_clusters.size())
            m_clusters[mixControlNum]->StoreLabel(text);
    }
    TCluster& Cluster(std::uint32_t mixControlNum) { return *m_clusters.at(mixControlNum); }
    const std::vector<std::unique_ptr<TCluster>>& Clusters() const { return m_clusters; }

protected:
    explicit VoiceVmBase(std::uint32_t voiceNum) : m_voiceNum(voiceNum) {}

    void AddCluster(std::unique_ptr<TCluster> cluster)
    {
        m_clusterVms.push_back(cluster.get());
        m_clusters.push_back(std::move(cluster));
    }

private:
    std::uint32_t m_voiceNum;
    bool m_isAlive = false;
    std::vector<std::unique_ptr<TCluster>> m_clusters;
    std::vector<TClusterInterface*> m_clusterVms;
};

} // namespace Devices::SolvaneCommon::ViewModels::Impl
