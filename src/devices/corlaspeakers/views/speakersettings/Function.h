#pragma once
// The speaker settings page: the three input priorities, the solo levels (and on a CorlaB its
// solo mute switches, solo muted working only while solo muteable is on), the meter mode, the
// panel locks, the display, the lineup, EQ type, LF cut and phase invert, the speaker group and
// power save, with the temperature and the guarded factory reset ("Restore Defaults" in the
// header: it works only once its box is ticked, and the box is cleared each time it opens).
// The item lists are read once per load. The password box only shows: the speaker's code is
// never sent from here.
#include "devices/corlaspeakers/viewmodels/speakersettings/IFunctionVm.h"
#include "vt/device/views/FunctionPage.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace Vt::Controls
{
class Bindings;
class MicroSlider;
} // namespace Vt::Controls

namespace Vt::Device::Views
{
class RestoreDefaultsFlyout;
}

namespace Devices::CorlaSpeakers::Views::SpeakerSettings
{

class Function : public Vt::Device::Views::FunctionPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::SpeakerSettings::IFunctionVm> viewModel,
                      QWidget* parent = nullptr);
    ~Function() override;

    Vt::Device::Views::RestoreDefaultsFlyout& ResetFlyout() const { return *m_flyout; }
    QLabel& TemperatureText() const { return *m_temperature; }
    // Null on a speaker without solo mute.
    QCheckBox* SoloMuteableSwitch() const { return m_soloMuteable; }
    QCheckBox* SoloMutedSwitch() const { return m_soloMuted; }
    QLineEdit& PasswordBox() const { return *m_password; }
    Vt::Controls::MicroSlider& BrightnessSlider() const { return *m_brightness; }

private:
    QComboBox* AddList(const QString& label, const char* name);
    QCheckBox* AddSwitch(const QString& label, const char* name);
    void AddRow(const QString& label, QWidget* control);

    std::shared_ptr<ViewModels::SpeakerSettings::IFunctionVm> m_viewModel;
    QWidget* m_content;
    QGridLayout* m_grid;
    int m_rows = 0;
    Vt::Device::Views::RestoreDefaultsFlyout* m_flyout;
    QLabel* m_temperature;
    QCheckBox* m_soloMuteable = nullptr;
    QCheckBox* m_soloMuted = nullptr;
    QLineEdit* m_password = nullptr;
    Vt::Controls::MicroSlider* m_brightness = nullptr;
    Vt::Lib::Subscription m_brightnessSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CorlaSpeakers::Views::SpeakerSettings
