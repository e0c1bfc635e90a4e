#pragma once
// The family's "Pot Ranges and Button Modes" page: the voices a model's page adds and the
// restore of the pot ranges, the button modes or both (ranges first), each only when its box is
// ticked.
#include "devices/solvanecommon/viewmodels/buttonmodes/IFunctionVm.h"
#include "devices/solvanecommon/views/settings/SettingsPage.h"
#include "vt/device/views/RestorePartsFlyout.h"

#include <memory>

namespace Devices::SolvaneCommon::Views::ButtonModes
{

class Function : public Settings::SettingsPage
{
    Q_OBJECT

public:
    ~Function() override;

    QToolButton& RestoreButton() const { return *m_flyout->RestoreButton(); }
    Vt::Device::Views::RestorePartsFlyout& RestoreFlyout() const { return *m_flyout; }
    QCheckBox& CheckBoxRanges() const { return m_flyout->PartBox(0); }
    QCheckBox& CheckBoxModes() const { return m_flyout->PartBox(1); }
    QPushButton& ConfirmButton() const { return m_flyout->OkButton(); }

protected:
    // The model's page makes its voices from the view model's VoiceVms().
    Function(std::shared_ptr<ViewModels::ButtonModes::IFunctionVm> functionVm, QWidget* parent);

private:
    void Restore(const std::vector<bool>& ticked);

    std::shared_ptr<ViewModels::ButtonModes::IFunctionVm> m_functionVm;
    Vt::Device::Views::RestorePartsFlyout* m_flyout;
};

} // namespace Devices::SolvaneCommon::Views::ButtonModes
