#pragma once
// A voice of the "Pot Ranges and Button Modes" page: its nine clusters and its pan-lock switch.
#include "devices/solvane/views/VoiceShape.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/IVoiceVm.h"
#include "devices/solvanecommon/views/buttonmodes/ControlCluster.h"

class QCheckBox;

namespace Devices::Solvane::Views::ButtonModes
{

using ControlCluster = SolvaneCommon::Views::ButtonModes::ControlCluster;

class Voice : public SolvaneCommon::Views::Settings::VoicePanel
{
    Q_OBJECT

public:
    explicit Voice(QWidget* parent = nullptr);
    ~Voice() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::ButtonModes::IVoiceVm* voiceVm);

    const std::vector<ControlCluster*>& Clusters() const { return m_clusters; }
    QCheckBox& PanLockSwitch() const { return *m_panLock; }

private:
    std::vector<ControlCluster*> m_clusters;
    QCheckBox* m_panLock;
};

} // namespace Devices::Solvane::Views::ButtonModes
