#pragma once
// A voice of the alerter page: its nine clusters and its chime volume.
#include "devices/solvane/viewmodels/alerter/IVoiceVm.h"
#include "devices/solvane/views/VoiceShape.h"

namespace Devices::Solvane::Views::Alerter
{

class ChimeSettings;
class ControlCluster;

class Voice : public SolvaneCommon::Views::Settings::VoicePanel
{
    Q_OBJECT

public:
    explicit Voice(QWidget* parent = nullptr);
    ~Voice() override;

    // The view model outlives the view.
    void SetViewModel(ViewModels::Alerter::IVoiceVm* voiceVm);

    const std::vector<ControlCluster*>& Clusters() const { return m_clusters; }
    ChimeSettings& Chime() const { return *m_chime; }

private:
    std::vector<ControlCluster*> m_clusters;
    ChimeSettings* m_chime;
};

} // namespace Devices::Solvane::Views::Alerter
