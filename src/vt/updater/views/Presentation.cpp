/*
 * Maps the updater's states and refusals to the fixed texts that the page and its views show; only
 * a failure's reason is passed through from outside. The functions keep no state, so the same
 * arguments give the same text. Each switch names its enumerators without a default label, and a
 * value outside them ends in an empty string.
 */
#include "vt/updater/views/Presentation.h"

namespace Vt::Updater::Views::Presentation
{

using ViewModels::UpdaterState;
using ViewModels::UpdatingState;

QString StateText(UpdaterState state)
{
    switch (state)
    {
    case UpdaterState::Idle:
        return QStringLiteral("Tick the devices to update, then press \"Update Selected\".");
    case UpdaterState::Ready:
        return QStringLiteral("Enter a password where a device asks for one, then press \"Start\".");
    case UpdaterState::Updating:
        return QStringLiteral("Updating the firmware. Keep the devices powered and connected.");
    case UpdaterState::Success:
        return QStringLiteral("Every device was updated.");
    case UpdaterState::Failure:
        return QStringLiteral("The update failed on at least one device: the log says why.");
    }
    return {};
}

// Idle with nothing to choose has two causes. With three rows listed and none of them choosable,
// the text points to the reasons in the rows; with no rows it says that no device was found. In
// the other states canChoose and anyRow have no effect.
QString StateText(UpdaterState state, bool canChoose, bool anyRow)
{
    if (state == UpdaterState::Idle && !canChoose)
        return anyRow ? QStringLiteral("No listed device can be updated: each row says why.")
                      : QStringLiteral("No device found yet.");
    return StateText(state);
}

QString CommandText(UpdaterState state)
{
    switch (state)
    {
    case UpdaterState::Idle:
        return QStringLiteral("Update Selected");
    case UpdaterState::Ready:
        return QStringLiteral("Start");
    case UpdaterState::Updating:
        return QStringLiteral("Cancel");
    case UpdaterState::Success:
    case UpdaterState::Failure:
        return QStringLiteral("OK");
    }
    return {};
}

QString UpdatingStateText(UpdatingState state)
{
    switch (state)
    {
    case UpdatingState::Disconnected:
        return QStringLiteral("Not connected");
    case UpdatingState::Locked:
        return QStringLiteral("Locked by another controller");
    case UpdatingState::Password:
        return QStringLiteral("Password required: type it and press Enter");
    case UpdatingState::Ready:
        return QStringLiteral("Ready");
    case UpdatingState::Updating:
        return QStringLiteral("Updating");
    case UpdatingState::Failed:
        return QStringLiteral("Failed");
    case UpdatingState::Success:
        return QStringLiteral("Updated");
    }
    return {};
}

QString RefusalText(ViewModels::ChoiceRefusal refusal)
{
    switch (refusal)
    {
    case ViewModels::ChoiceRefusal::None:
        // The empty text leaves the first column blank beside its check box.
        return {};
    case ViewModels::ChoiceRefusal::Demonstration:
        return QStringLiteral("Demonstration device");
    case ViewModels::ChoiceRefusal::NoFirmware:
        return QStringLiteral("No firmware for this product");
    case ViewModels::ChoiceRefusal::NotConnected:
        return QStringLiteral("Not connected");
    }
    return {};
}

// The reason counts in Failed alone and retrying in Updating alone: Failed with retrying set still
// gives the reason, and Ready gives an empty text whatever is passed.
QString StateDetailText(ViewModels::UpdatingState state, const QString& failureReason, bool retrying)
{
    if (state == ViewModels::UpdatingState::Failed)
        return failureReason;
    if (state == ViewModels::UpdatingState::Updating && retrying)
        return QStringLiteral("Retrying");
    return {};
}

} // namespace Vt::Updater::Views::Presentation
