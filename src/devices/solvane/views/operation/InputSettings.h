#pragma once
// A voice's front input: its microphone meter, always shown, and a panel that opens and closes
// by the show button and holds either the gain box or the settings box, swapped by the settings
// button. The panel starts as the device's settings keep it and each click both shows the new
// state and stores it; opening the panel or swapping its box asks for the whole status again,
// so what it shows is fresh.
#include "devices/solvane/viewmodels/operation/IVoiceVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

class QToolButton;

namespace Vt::Controls
{
class BarMeter;
}

namespace Devices::Solvane::Views::Operation
{

class InputSettings : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    enum class BoxType
    {
        Gain = 0,
        Settings = 1,
    };

    // The show button's glyphs while the panel is open and closed; the settings button's while
    // it leads to the settings box and back to the gain box.
    static const QString& OpenGlyph();
    static const QString& ClosedGlyph();
    static const QString& SettingsGlyph();
    static const QString& GainGlyph();

    explicit InputSettings(QWidget* parent = nullptr);
    ~InputSettings() override;

    ViewModels::Operation::IVoiceVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the view.
    void SetViewModel(ViewModels::Operation::IVoiceVm* viewModel);

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    bool IsPanelOpen() const;
    BoxType CurrentBoxType() const { return m_boxType; }
    // The box shown in the panel; null while closed.
    QWidget* Box() const { return m_box; }
    QToolButton& ShowButton() const { return *m_buttonShow; }
    QToolButton& SettingsButton() const { return *m_buttonSettings; }
    Vt::Controls::BarMeter& Meter() const { return *m_meter; }

private:
    void OpenPanel(bool open);
    void ShowBox(BoxType type);
    void OnShowClicked();
    void OnSettingsClicked();

    ViewModels::Operation::IVoiceVm* m_viewModel = nullptr;
    std::uint32_t m_meterIndex = 0;
    BoxType m_boxType = BoxType::Gain;
    QWidget* m_box = nullptr;
    QToolButton* m_buttonShow;
    QToolButton* m_buttonSettings;
    Vt::Controls::BarMeter* m_meter;
    QWidget* m_panel;
};

} // namespace Devices::Solvane::Views::Operation
