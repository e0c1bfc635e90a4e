#pragma once
// What every settings page shows of a control cluster: its label, its pot and its button as
// pictures of the front panel (the button's lamp is the page's to light), and below them the
// page's own controls. Nothing here sends.
#include "devices/solvanecommon/views/settings/TapFrame.h"

class QVBoxLayout;

namespace Vt::Controls
{
class MultimodeButton;
class PotControl;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views
{
class Display;
}

namespace Devices::SolvaneCommon::Views::Settings
{

class ClusterFrame : public TapFrame
{
    Q_OBJECT

public:
    explicit ClusterFrame(QWidget* parent = nullptr);
    ~ClusterFrame() override;

    void SetLabel(const std::string& label);
    void SetButtonText(const std::string& id);
    // Lights the lamp in the given fill and ring colours, or puts it out (keeping its colours).
    void SetLamp(bool lit, const char* fillBrush = nullptr, const char* ringBrush = nullptr);
    // The page's controls, below the button.
    void AddControl(QWidget* control);

    Vt::Controls::PotControl& Pot() const { return *m_pot; }
    Vt::Controls::MultimodeButton& Button() const { return *m_button; }
    SolvaneCommon::Views::Display& Display() const { return *m_display; }

private:
    SolvaneCommon::Views::Display* m_display;
    Vt::Controls::PotControl* m_pot;
    Vt::Controls::MultimodeButton* m_button;
    QVBoxLayout* m_layout;
};

} // namespace Devices::SolvaneCommon::Views::Settings
