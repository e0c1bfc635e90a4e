#pragma once
// One commentator voice on the Orvik's operation page: its microphone meter, always shown, the
// microphone panel (the voice's name, input mode and gain, compressor speed) that the show button
// opens and closes, and its eight mix controls. The panel starts as the device's settings keep it;
// each click shows the new state and stores it.
#include "devices/solvanecommon/viewmodels/operation/IVoiceVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QToolButton;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Operation
{
class GainBox;
}

namespace Devices::Orvik::Views::Operation
{

class ControlCluster;

class Voice : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The show button's glyphs while the panel is open and closed.
    static const QString& OpenGlyph();
    static const QString& ClosedGlyph();

    explicit Voice(QWidget* parent = nullptr);
    ~Voice() override;

    SolvaneCommon::ViewModels::Operation::IVoiceVm* VoiceVm() const { return m_voiceVm; }
    // The view model outlives the view.
    void SetVoiceVm(SolvaneCommon::ViewModels::Operation::IVoiceVm* voiceVm);

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;
    void OpenMicPanel(bool open);
    bool IsMicPanelOpen() const;

    QToolButton& ShowButton() const { return *m_buttonShow; }
    Vt::Controls::BarMeter& Meter() const { return *m_meter; }
    // Null until a view model is set.
    SolvaneCommon::Views::Operation::GainBox* Input() const { return m_inputControl; }
    QCheckBox& Options() const { return *m_options; }
    QLabel& Label() const { return *m_label; }
    const std::vector<ControlCluster*>& Clusters() const { return m_clusters; }

private:
    void OnShowClicked();

    SolvaneCommon::ViewModels::Operation::IVoiceVm* m_voiceVm = nullptr;
    std::uint32_t m_meterIndex = 0;
    QToolButton* m_buttonShow;
    Vt::Controls::BarMeter* m_meter;
    QWidget* m_micPanel;
    QLabel* m_label;
    SolvaneCommon::Views::Operation::GainBox* m_inputControl = nullptr;
    QCheckBox* m_options;
    std::vector<ControlCluster*> m_clusters;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Operation
