#pragma once
// One voice of a settings page: the caption ("Commentator A" in the alive or dead colour) over
// the voice's clusters, in rows of the model's width, and the page's controls for the voice below
// them. The page's voice view model outlives the panel.
#include "vt/controls/Bindings.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/ViewUtils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace Devices::SolvaneCommon::Views::Settings
{

// How a model's voice lays out its clusters.
struct VoiceShape
{
    std::uint32_t clusters;
    int columns;
};

class VoicePanel : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    explicit VoicePanel(VoiceShape shape, QWidget* parent = nullptr);
    ~VoicePanel() override;

protected:
    // The voice's clusters, laid out in the voice's order.
    template <typename TCluster> void MakeClusters(std::vector<TCluster*>& clusters)
    {
        std::vector<QWidget*> widgets;
        for (std::uint32_t i = 0; i < m_shape.clusters; ++i)
        {
            clusters.push_back(new TCluster);
            widgets.push_back(clusters.back());
        }
        SetClusters(widgets);
    }
    // Below the clusters.
    void AddControl(QWidget* control);

    // The caption and its colour from the voice view model (Label, IsAlive), each cluster its
    // own view model, then more of the voice's bindings.
    template <typename TVoiceVm, typename TCluster>
    void BindVoice(TVoiceVm* voiceVm, const std::vector<TCluster*>& clusters,
                   const std::function<void(Vt::Controls::Bindings&, TVoiceVm&)>& more = {})
    {
        using Vt::Device::Views::ViewUtils;
        if (!voiceVm)
            return;
        auto& vm = *voiceVm;
        const auto& clusterVms = vm.ControlClusterVms();
        for (std::size_t i = 0; i < clusters.size(); ++i)
            clusters[i]->SetViewModel(i < clusterVms.size() ? clusterVms[i] : nullptr);
        m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
        m_bindings->OneTime([this, &vm] { SetCaption(ViewUtils::ToQString(vm.Label())); });
        m_bindings->OneWay(
            vm, vm.cIsAliveProperty,
            [this, &vm]
            { SetCaptionBrush(ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead")); });
        if (more)
            more(*m_bindings, vm);
        if (isVisible())
            m_bindings->Load();
    }

private:
    void SetClusters(const std::vector<QWidget*>& clusters);

    VoiceShape m_shape;
    QWidget* m_panel;
    QVBoxLayout* m_column;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

// A voice that shows its clusters and nothing else.
template <typename TCluster, typename TVoiceVm, VoiceShape Shape> class ClusterVoice : public VoicePanel
{
public:
    explicit ClusterVoice(QWidget* parent = nullptr) : VoicePanel(Shape, parent) { MakeClusters(m_clusters); }

    // The view model outlives the view.
    void SetViewModel(TVoiceVm* voiceVm) { BindVoice(voiceVm, m_clusters); }

    const std::vector<TCluster*>& Clusters() const { return m_clusters; }

private:
    std::vector<TCluster*> m_clusters;
};

} // namespace Devices::SolvaneCommon::Views::Settings
