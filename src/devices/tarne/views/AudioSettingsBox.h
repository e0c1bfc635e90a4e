#pragma once
// The TarnE's part of the framework's audio settings page: the AES3 transmitter's clock source
// and the DAC output level as the device reports them (a choice of the user's sends it), the
// transmitter's lock and sample rate. Its view model follows the device while the box is shown.
#include "devices/tarne/viewmodels/impl/AudioSettingsVm.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;

namespace Vt::Controls
{
class Bindings;
class Shape;
} // namespace Vt::Controls

namespace Devices::TarnE::Views
{

class AudioSettingsBox : public QWidget
{
    Q_OBJECT

public:
    explicit AudioSettingsBox(std::shared_ptr<ViewModels::IAudioSettingsVm> viewModel,
                              QWidget* parent = nullptr);
    ~AudioSettingsBox() override;

    QComboBox& ClockSourceSelector() const { return *m_clockSource; }
    QComboBox& DacLevelSelector() const { return *m_dacLevel; }
    Vt::Controls::Shape& LockLamp() const { return *m_lockLamp; }
    QLabel& LockText() const { return *m_lockText; }
    QLabel& SrateText() const { return *m_srate; }
    QLabel& ClockSourceText() const { return *m_clockSourceText; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Bind();
    void SetLoaded(bool loaded);

    std::shared_ptr<ViewModels::IAudioSettingsVm> m_viewModel;
    QComboBox* m_clockSource;
    Vt::Controls::Shape* m_lockLamp;
    QLabel* m_lockText;
    QLabel* m_srate;
    QLabel* m_clockSourceText;
    QComboBox* m_dacLevel;
    bool m_loaded = false;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnE::Views
