#pragma once
// One voice of the operation page: its caption ("Commentator A" in the alive or dead colour),
// its front input and its nine control clusters, three by three.
#include "devices/solvane/viewmodels/operation/IVoiceVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>
#include <vector>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::Operation
{

class ControlCluster;
class InputSettings;

class Voice : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    explicit Voice(QWidget* parent = nullptr);
    ~Voice() override;

    ViewModels::Operation::IVoiceVm* VoiceVm() const { return m_voiceVm; }
    // The view model outlives the view.
    void SetVoiceVm(ViewModels::Operation::IVoiceVm* voiceVm);

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    InputSettings& Input() const { return *m_inputGain; }
    const std::vector<ControlCluster*>& Clusters() const { return m_clusters; }

private:
    ViewModels::Operation::IVoiceVm* m_voiceVm = nullptr;
    InputSettings* m_inputGain;
    std::vector<ControlCluster*> m_clusters;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Operation
