#pragma once
// The talk output panel of a Halvek operation page: the Me (0) and Team (1) talk buttons, whose
// presses and releases press the station's buttons remotely and whose LEDs follow the device's,
// and the header's settings button that opens the talk settings in the Me slot. A press always
// ends in its release: dragging off a held button counts as a release.
#include "devices/halvekfamily/Types.h"
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/viewmodels/operation/ITalkOutputVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"

#include <memory>

class QToolButton;

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class TalkOutput : public LoadedPanel
{
    Q_OBJECT

public:
    // Both outlive the view.
    TalkOutput(ViewModels::Operation::ITalkOutputVm& viewModel,
               ViewModels::Operation::INavigationVm& navigator, QWidget* parent = nullptr);
    ~TalkOutput() override;

    Vt::Controls::MultimodeButton& MeButton() const { return *m_button1; }
    Vt::Controls::MultimodeButton& TeamButton() const { return *m_button2; }
    QToolButton& SettingsButton() const { return *m_settings; }

private:
    ViewModels::Operation::INavigationVm& m_navigator;
    ViewModels::Operation::ITalkOutputVm& m_viewModel;
    QToolButton* m_settings;
    Vt::Controls::MultimodeButton* m_button2;
    Vt::Controls::MultimodeButton* m_button1;
    Vt::Lib::Subscription m_button2Subscription;
    Vt::Lib::Subscription m_button1Subscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
