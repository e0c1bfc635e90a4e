/*
 * Sets up the page with a restore entry whose question is asked first and whose callback sends the
 * request to the view model.
 */
#include "devices/solvanecommon/views/buttonlinks/Function.h"

#include "vt/lib/NotNull.h"

namespace Devices::SolvaneCommon::Views::ButtonLinks
{

// The comma expression checks the pointer before the base receives it.
Function::Function(std::shared_ptr<ViewModels::ButtonLinks::IFunctionVm> functionVm, QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm))
{
    setObjectName(QStringLiteral("buttonLinksFunction"));
    AddRestore(QStringLiteral("Remove every link between the buttons?"),
               [this] { m_functionVm->SendRestoreDefaults(); });
}

Function::~Function() = default;

} // namespace Devices::SolvaneCommon::Views::ButtonLinks
