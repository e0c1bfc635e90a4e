#pragma once
// A strip's mute set from the screen: an on-screen button whose lamp outline shows the state
// (black while the audio passes, red while muted). Each state the button reports is handed to
// the mute.
#include "devices/solvanecommon/viewmodels/mixer/IMuteVm.h"

#include <QWidget>

#include <memory>

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Mixer
{

class DirectMute : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit DirectMute(ViewModels::Mixer::IMuteVm& viewModel, QWidget* parent = nullptr);
    ~DirectMute() override;

    Vt::Controls::MultimodeButton& OnScreenButton() const { return *m_button; }

private:
    ViewModels::Mixer::IMuteVm& m_viewModel;
    Vt::Controls::MultimodeButton* m_button;
    Vt::Lib::Subscription m_buttonSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
