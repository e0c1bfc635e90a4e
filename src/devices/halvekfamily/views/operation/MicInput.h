#pragma once
// The mic input panel of a Halvek operation page: the mic's level meter and gain pot, always
// shown, and a folding part (opened and closed by the header's show button, the state kept per
// device) with the mic select, the power switch ("Phantom" or "5V Bias"), the compressor, the
// high-pass filter, the noise reduction slider and the three locks. Values a report puts into a
// control are never sent back; the gain and the noise reduction go out only from the user's turn.
#include "devices/halvekfamily/viewmodels/operation/IMicInputVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
class MicroSlider;
class PotControl;
class RadioGroup;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class MicInput : public LoadedPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The show button's glyphs while the folding part is open and closed.
    static const QString& OpenGlyph();
    static const QString& ClosedGlyph();

    // The view model outlives the view.
    explicit MicInput(ViewModels::Operation::IMicInputVm& viewModel, QWidget* parent = nullptr);
    ~MicInput() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    Vt::Controls::BarMeter& Meter() const { return *m_meter; }
    QToolButton& ShowButton() const { return *m_buttonShow; }
    QWidget& Panel() const { return *m_panel; }
    Vt::Controls::RadioGroup& MicSelect() const { return *m_micSelect; }
    Vt::Controls::PotControl& GainPot() const { return *m_gain; }
    QLabel& PowerText() const { return *m_powerText; }
    QCheckBox& PowerSwitch() const { return *m_power; }
    QCheckBox& HpfBox() const { return *m_hpf; }
    QComboBox& CompressorBox() const { return *m_compressor; }
    Vt::Controls::MicroSlider& NoiseReduction() const { return *m_noiseReduction; }
    QCheckBox& GainLockBox() const { return *m_gainLock; }
    QCheckBox& PowerLockBox() const { return *m_powerLock; }
    QCheckBox& MicSelectLockBox() const { return *m_micSelectLock; }

private:
    void OpenPanel(bool open);
    void OnShowClicked();
    void Bind();

    ViewModels::Operation::IMicInputVm& m_viewModel;
    const std::uint32_t m_meterIndex;
    Vt::Controls::BarMeter* m_meter;
    QToolButton* m_buttonShow;
    QWidget* m_panel;
    Vt::Controls::RadioGroup* m_micSelect;
    Vt::Controls::PotControl* m_gain;
    QLabel* m_powerText;
    QCheckBox* m_power;
    QCheckBox* m_hpf;
    QComboBox* m_compressor;
    Vt::Controls::MicroSlider* m_noiseReduction;
    QCheckBox* m_gainLock;
    QCheckBox* m_powerLock;
    QCheckBox* m_micSelectLock;
    Vt::Lib::Subscription m_gainSubscription;
    Vt::Lib::Subscription m_noiseSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
