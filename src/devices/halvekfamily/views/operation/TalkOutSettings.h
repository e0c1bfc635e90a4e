#pragma once
// The talk settings panel: the Team (1) and Me (0) talk buttons with their LEDs, so that the
// user can still talk, each button's mode as a list's position, and two switches: the buttons'
// solo flags on a model that has them, else the two switches the panel only remembers. The
// header button brings the game source, team input and talk output panels back.
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/viewmodels/operation/ITalkOutSettingsVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/lib/Event.h"

#include <memory>

class QComboBox;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class TalkOutSettings : public LoadedPanel
{
    Q_OBJECT

public:
    // The view model and the navigator (the page) outlive the view.
    TalkOutSettings(ViewModels::Operation::ITalkOutSettingsVm& viewModel,
                    ViewModels::Operation::INavigationVm& navigator, QWidget* parent = nullptr);
    ~TalkOutSettings() override;

    Vt::Controls::MultimodeButton& TeamButton() const { return *m_button2; }
    Vt::Controls::MultimodeButton& MeButton() const { return *m_button1; }
    QComboBox& TeamModes() const { return *m_teamModes; }
    QComboBox& MeModes() const { return *m_meModes; }
    QCheckBox& FirstSwitch() const { return *m_first; }
    QCheckBox& SecondSwitch() const { return *m_second; }
    QToolButton& CloseButton() const { return *m_close; }

private:
    ViewModels::Operation::ITalkOutSettingsVm& m_viewModel;
    QToolButton* m_close;
    Vt::Controls::MultimodeButton* m_button2;
    QComboBox* m_teamModes;
    Vt::Controls::MultimodeButton* m_button1;
    QComboBox* m_meModes;
    QCheckBox* m_first;
    QCheckBox* m_second;
    Vt::Lib::Subscription m_button2Subscription;
    Vt::Lib::Subscription m_button1Subscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
