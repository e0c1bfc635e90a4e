/*
 * Sets up the page with a flyout of two tick boxes and turns its answer, one flag for each box,
 * into separate restore requests to the view model.
 */
#include "devices/solvanecommon/views/buttonmodes/Function.h"

#include "vt/lib/NotNull.h"

namespace Devices::SolvaneCommon::Views::ButtonModes
{

// The pointer is checked before the base receives it, and moved into the member only afterwards.
Function::Function(std::shared_ptr<ViewModels::ButtonModes::IFunctionVm> functionVm, QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)),
      m_flyout(new Vt::Device::Views::RestorePartsFlyout(this, QStringLiteral("Restore the defaults of:"),
                                                         {{"checkBoxRanges", QStringLiteral("Pot ranges")},
                                                          {"checkBoxModes", QStringLiteral("Button modes")}},
                                                         [this](const std::vector<bool>& ticked)
                                                         { Restore(ticked); }))
{
    setObjectName(QStringLiteral("buttonModesFunction"));
    AddButton(m_flyout->RestoreButton());
}

Function::~Function() = default;

// The flags stand in the order in which the parts were given to the flyout: {false, true} restores
// the button modes only. A vector that is too short makes at() throw.
void Function::Restore(const std::vector<bool>& ticked)
{
    if (ticked.at(0))
        m_functionVm->SendRestoreDefaultRanges();
    if (ticked.at(1))
        m_functionVm->SendRestoreDefaultModes();
}

} // namespace Devices::SolvaneCommon::Views::ButtonModes
