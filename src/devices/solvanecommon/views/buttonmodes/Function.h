#pragma once
// The family's "Pot Ranges and Button Modes" page: the voices a model's page adds and the
// restore of the pot ranges, the button modes or both (ranges first), each only when its box is
// ticked.
#include "devices/solvanecommon/viewmodels/buttonmodes/IFunctionVm.h"
#include "devices/solvanecommon/views/settings/SettingsPage.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace Vt::Device::Views
{
class Flyout;
}

namespace Devices::SolvaneCommon::Views::ButtonModes
{

class Function : public Settings::SettingsPage
{
    Q_OBJECT

public:
    ~Function() override;

    QToolButton& RestoreButton() const { return *m_buttonRestore; }
    Vt::Device::Views::Flyout& RestoreFlyout() const { return *m_flyout; }
    QCheckBox& CheckBoxRanges() const { return *m_checkBoxRanges; }
    QCheckBox& CheckBoxModes() const { return *m_checkBoxModes; }
    QPushButton& ConfirmButton() const { return *m_buttonConfirm; }

protected:
    // The model's page makes its voices from FunctionVm().VoiceVms().
    Function(std::shared_ptr<ViewModels::ButtonModes::IFunctionVm> functionVm, QWidget* parent);

    ViewModels::ButtonModes::IFunctionVm& FunctionVm() const { return *m_functionVm; }

private:
    void Button_Click();

    std::shared_ptr<ViewModels::ButtonModes::IFunctionVm> m_functionVm;
    QToolButton* m_buttonRestore;
    Vt::Device::Views::Flyout* m_flyout;
    QCheckBox* m_checkBoxRanges;
    QCheckBox* m_checkBoxModes;
    QPushButton* m_buttonConfirm;
};

} // namespace Devices::SolvaneCommon::Views::ButtonModes
