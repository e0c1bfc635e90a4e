/*
 * Builds the DC inputs page from a column of pin rows and the voice views, with a restore action.
 * The one binding made here marks the column's selected row from the view model's master input
 * number.
 */
#include "devices/solvane/views/dcinputs/Function.h"

#include "devices/solvane/views/dcinputs/Input.h"
#include "devices/solvane/views/dcinputs/Voice.h"
#include "devices/solvanecommon/views/settings/PinColumn.h"
#include "vt/controls/Bindings.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::Views::DcInputs
{

// m_bindings is declared last in the class and so destroyed first, while m_functionVm still holds
// the view model its callbacks refer to.
Function::Function(std::shared_ptr<SolvaneCommon::ViewModels::DcInputs::IFunctionVm> functionVm,
                   QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_inputs(new SolvaneCommon::Views::Settings::PinColumn)
{
    setObjectName(QStringLiteral("dcInputsFunction"));
    AddRestore(QStringLiteral("Restore the DC pins to their defaults?"),
               [this] { m_functionVm->SendRestoreDefaults(); });
    // The rows go into the column before the binding below can select one.
    m_inputs->SetRows(SolvaneCommon::Views::Settings::MakeViews(m_functionVm->InputVms(), m_pins, "pin"));
    SetBody(SolvaneCommon::Views::Settings::MakeViews(m_functionVm->VoiceVms(), m_voices, "voice"), m_inputs);
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_functionVm;
    m_bindings->OneWay(vm, vm.cMasterInputNumProperty,
                       [this, &vm] { m_inputs->SetSelected(vm.MasterInputNum()); });
}

Function::~Function() = default;

} // namespace Devices::Solvane::Views::DcInputs
