#pragma once
// The microphone input of a compact unit's page: its level meter, always shown, and a button
// that shows or hides the settings panel (gain pot, phantom power and slow compressor
// switches, gain and phantom locks). The panel starts as the view model keeps it for the
// device, and each click both shows the new state and hands it to the view model to keep.
// The gain goes to the device only from the user's turn of the pot.
#include "devices/compactunits/viewmodels/operation/IMicInputVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QCheckBox;
class QToolButton;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
class PotControl;
} // namespace Vt::Controls

namespace Devices::CompactUnits::Views::Operation
{

class InputSettings : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The glyphs of the show button while the panel is open and closed.
    static const QString& OpenGlyph();
    static const QString& ClosedGlyph();

    explicit InputSettings(QWidget* parent = nullptr);
    // The view model outlives the view.
    explicit InputSettings(ViewModels::Operation::IMicInputVm& viewModel, QWidget* parent = nullptr);
    ~InputSettings() override;

    ViewModels::Operation::IMicInputVm* ViewModel() const { return m_viewModel; }
    // Takes the view model (its meter point and panel state); null keeps what the view shows.
    void SetViewModel(ViewModels::Operation::IMicInputVm* viewModel);

    // The microphone's entry of the page's peaks.
    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    Vt::Controls::BarMeter& Meter() const { return *m_meter; }
    QToolButton& ShowButton() const { return *m_buttonShow; }
    QWidget& Panel() const { return *m_panel; }
    Vt::Controls::PotControl& GainPot() const { return *m_gain; }
    QCheckBox& PhantomSwitch() const { return *m_phantom; }
    QCheckBox& CompressorSwitch() const { return *m_compressor; }
    QCheckBox& GainLockBox() const { return *m_gainLock; }
    QCheckBox& PhantomLockBox() const { return *m_phantomLock; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OpenPanel(bool open);
    void OnShowClicked();
    void Bind();

    ViewModels::Operation::IMicInputVm* m_viewModel = nullptr;
    std::int32_t m_meterIndex = -1;
    bool m_loaded = false;
    Vt::Controls::BarMeter* m_meter;
    QToolButton* m_buttonShow;
    QWidget* m_panel;
    Vt::Controls::PotControl* m_gain;
    QCheckBox* m_phantom;
    QCheckBox* m_compressor;
    QCheckBox* m_gainLock;
    QCheckBox* m_phantomLock;
    Vt::Lib::Subscription m_gainSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CompactUnits::Views::Operation
