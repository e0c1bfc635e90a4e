#pragma once
// The Solvane's "Pot Ranges and Button Modes" page: the three voices and the restore of the
// pot ranges, the button modes or both (ranges first), each only when its box is ticked.
#include "devices/solvane/views/settings/SettingsPage.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/IFunctionVm.h"

#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace Vt::Device::Views
{
class Flyout;
}

namespace Devices::Solvane::Views::ButtonModes
{

class Voice;

class Function : public Settings::SettingsPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<SolvaneCommon::ViewModels::ButtonModes::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    const std::vector<Voice*>& Voices() const { return m_voices; }
    QToolButton& RestoreButton() const { return *m_buttonRestore; }
    Vt::Device::Views::Flyout& RestoreFlyout() const { return *m_flyout; }
    QCheckBox& CheckBoxRanges() const { return *m_checkBoxRanges; }
    QCheckBox& CheckBoxModes() const { return *m_checkBoxModes; }
    QPushButton& ConfirmButton() const { return *m_buttonConfirm; }

private:
    void Button_Click();

    std::shared_ptr<SolvaneCommon::ViewModels::ButtonModes::IFunctionVm> m_functionVm;
    QToolButton* m_buttonRestore;
    Vt::Device::Views::Flyout* m_flyout;
    QCheckBox* m_checkBoxRanges;
    QCheckBox* m_checkBoxModes;
    QPushButton* m_buttonConfirm;
    std::vector<Voice*> m_voices;
};

} // namespace Devices::Solvane::Views::ButtonModes
