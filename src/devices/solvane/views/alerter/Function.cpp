/*
 * Builds the alerter page: a restore action and a body of voice views made from the view model's
 * voices.
 */
#include "devices/solvane/views/alerter/Function.h"

#include "devices/solvane/views/alerter/Voice.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::Views::Alerter
{

// The base is initialised before the member, so functionVm must still be set there; after the
// move, the body has to use m_functionVm.
Function::Function(std::shared_ptr<ViewModels::Alerter::IFunctionVm> functionVm, QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm))
{
    setObjectName(QStringLiteral("alerterFunction"));
    AddRestore(QStringLiteral("Restore the alert senders, receivers and chimes to their defaults?"),
               [this] { m_functionVm->SendRestoreDefaults(); });
    SetBody(SolvaneCommon::Views::Settings::MakeViews(m_functionVm->VoiceVms(), m_voices, "voice"));
}

Function::~Function() = default;

} // namespace Devices::Solvane::Views::Alerter
