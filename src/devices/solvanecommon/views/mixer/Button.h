#pragma once
// A strip's mute driven by one of the unit's buttons: an on-screen button with the button's lamp
// and, below it, the button's name. Each state the button reports is handed to the mute.
#include "devices/solvanecommon/viewmodels/mixer/IMuteVm.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Mixer
{

class Button : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit Button(ViewModels::Mixer::IMuteVm& viewModel, QWidget* parent = nullptr);
    ~Button() override;

    Vt::Controls::MultimodeButton& OnScreenButton() const { return *m_button; }
    QLabel& NameText() const { return *m_name; }

private:
    ViewModels::Mixer::IMuteVm& m_viewModel;
    Vt::Controls::MultimodeButton* m_button;
    QLabel* m_name;
    Vt::Lib::Subscription m_buttonSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
