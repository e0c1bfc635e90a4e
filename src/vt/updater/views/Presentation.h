#pragma once
// The page's own texts: one per page state and one per device state, the command button's
// caption per page state, and why a row cannot be chosen.
#include "vt/updater/viewmodels/ChoiceRefusal.h"
#include "vt/updater/viewmodels/UpdaterState.h"
#include "vt/updater/viewmodels/UpdatingState.h"

#include <QString>

namespace Vt::Updater::Views::Presentation
{

QString StateText(ViewModels::UpdaterState state);
// The instruction in Idle says so when no row can be chosen (or none is listed).
QString StateText(ViewModels::UpdaterState state, bool canChoose, bool anyRow);
// "Update Selected", "Start", "Cancel", "OK", "OK".
QString CommandText(ViewModels::UpdaterState state);
QString UpdatingStateText(ViewModels::UpdatingState state);
// "" for None.
QString RefusalText(ViewModels::ChoiceRefusal refusal);
// The line under a device's state: its failure's reason, or "Retrying" while it resends.
QString StateDetailText(ViewModels::UpdatingState state, const QString& failureReason, bool retrying);

} // namespace Vt::Updater::Views::Presentation
