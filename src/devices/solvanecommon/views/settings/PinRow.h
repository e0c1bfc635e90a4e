#pragma once
// A DC pin's row on the DC pages: its label and its lamp, then the page's controls; tapped, it
// selects the pin (not while it is the selection).
#include "devices/solvanecommon/views/settings/TapFrame.h"

class QHBoxLayout;
class QLabel;

namespace Vt::Controls
{
class MultimodeButton;
}

namespace Devices::SolvaneCommon::Views::Settings
{

class PinRow : public TapFrame
{
    Q_OBJECT

public:
    explicit PinRow(QWidget* parent = nullptr);
    ~PinRow() override;

    void SetLabel(const std::string& label);
    void AddControl(QWidget* control);

    QLabel& LabelText() const { return *m_label; }
    Vt::Controls::MultimodeButton& Lamp() const { return *m_lamp; }

private:
    QLabel* m_label;
    Vt::Controls::MultimodeButton* m_lamp;
    QHBoxLayout* m_layout;
};

} // namespace Devices::SolvaneCommon::Views::Settings
