/*
 * Builds the DC outputs page from a column of pin rows and the voice views, with a restore action.
 * A binding passes the view model's master output number to the column, which marks the selected
 * row.
 */
#include "devices/solvane/views/dcoutputs/Function.h"

#include "devices/solvane/views/dcoutputs/Output.h"
#include "devices/solvane/views/dcoutputs/Voice.h"
#include "devices/solvanecommon/views/settings/PinColumn.h"
#include "vt/controls/Bindings.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::Views::DcOutputs
{

// NotNull runs before the base gets the pointer. The bindings, declared last, are destroyed before
// m_functionVm, so their reference to the view model stays valid.
Function::Function(std::shared_ptr<SolvaneCommon::ViewModels::DcOutputs::IFunctionVm> functionVm,
                   QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_outputs(new SolvaneCommon::Views::Settings::PinColumn)
{
    setObjectName(QStringLiteral("dcOutputsFunction"));
    AddRestore(QStringLiteral("Restore the DC pins to their defaults?"),
               [this] { m_functionVm->SendRestoreDefaults(); });
    m_outputs->SetRows(SolvaneCommon::Views::Settings::MakeViews(m_functionVm->DcOutputVms(), m_pins, "pin"));
    SetBody(SolvaneCommon::Views::Settings::MakeViews(m_functionVm->VoiceVms(), m_voices, "voice"),
            m_outputs);
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_functionVm;
    m_bindings->OneWay(vm, vm.cMasterOutputNumProperty,
                       [this, &vm] { m_outputs->SetSelected(vm.MasterOutputNum()); });
}

Function::~Function() = default;

} // namespace Devices::Solvane::Views::DcOutputs
