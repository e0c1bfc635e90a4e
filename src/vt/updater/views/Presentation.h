#pragma once
// The page's own texts: one per page state and one per device state, and the command button's
// caption per page state.
#include "vt/updater/viewmodels/UpdaterState.h"
#include "vt/updater/viewmodels/UpdatingState.h"

#include <QString>

namespace Vt::Updater::Views::Presentation
{

QString StateText(ViewModels::UpdaterState state);
// "Update Selected", "Start", "Cancel", "OK", "OK".
QString CommandText(ViewModels::UpdaterState state);
QString UpdatingStateText(ViewModels::UpdatingState state);

} // namespace Vt::Updater::Views::Presentation
