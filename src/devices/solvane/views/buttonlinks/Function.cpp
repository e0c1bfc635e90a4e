/*
 * Builds the button links page: a restore action that removes the links, and a body of voice
 * views.
 */
#include "devices/solvane/views/buttonlinks/Function.h"

#include "devices/solvane/views/buttonlinks/Voice.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::Views::ButtonLinks
{

// The comma expression runs NotNull before the base receives the pointer, and the move into the
// member comes only after that.
Function::Function(std::shared_ptr<SolvaneCommon::ViewModels::ButtonLinks::IFunctionVm> functionVm,
                   QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm))
{
    setObjectName(QStringLiteral("buttonLinksFunction"));
    AddRestore(QStringLiteral("Remove every link between the buttons?"),
               [this] { m_functionVm->SendRestoreDefaults(); });
    SetBody(Settings::MakeViews(m_functionVm->VoiceVms(), m_voices, "voice"));
}

Function::~Function() = default;

} // namespace Devices::Solvane::Views::ButtonLinks
