/*
 * Turns counts and slave states into the texts, glyphs and brush names of the group control page.
 * The functions hold no state: a result depends on the arguments alone, so they can be called in
 * any order. Glyph and brush are chosen separately for the same state, and None gives an empty
 * string for both.
 */
#include "vt/groupcontrol/viewmodels/Presentation.h"

namespace Vt::GroupControl::ViewModels::Presentation
{

using Models::SlaveDeviceState;
using Models::SlaveUpdateState;

std::string CountText(std::size_t numDevices)
{
    if (numDevices == 0)
        return "No devices found";
    if (numDevices == 1)
        return "1 device";
    return std::to_string(numDevices) + " devices";
}

// An unread master is tested first, so its text wins even when showUpdateStatus is true. With 3
// selected and 2 updated, the status reads "3 selected, 2 updated" when shown and "3 selected"
// when not.
std::string StatusText(bool showUpdateStatus, std::uint32_t numSelected, std::uint32_t numUpdated,
                       bool masterUnread)
{
    if (masterUnread)
        return std::to_string(numSelected) + " selected, master not read yet";
    if (!showUpdateStatus)
        return std::to_string(numSelected) + " selected";
    return std::to_string(numSelected) + " selected, " + std::to_string(numUpdated) + " updated";
}

bool CanUpdateSlaves(bool isMasterOpen, std::uint32_t numSelected)
{
    return numSelected != 0 && isMasterOpen;
}

std::string SlaveDeviceStateGlyph(SlaveDeviceState state)
{
    // There is no default label, so a compiler can warn when a new state has no case here.
    switch (state)
    {
    case SlaveDeviceState::Disconnected:
        return "\u2715"; // multiplication x: no connection
    case SlaveDeviceState::Connected:
        return "\u2026"; // ellipsis: connected, waiting for its answer
    case SlaveDeviceState::BadPassword:
        return "\u2731"; // heavy asterisk: a password is needed
    case SlaveDeviceState::Locked:
        return "\u2298"; // circled slash: another controller holds it
    case SlaveDeviceState::Alive:
        return "\u25CF"; // filled circle: answering
    case SlaveDeviceState::None:
        break;
    }
    return {};
}

std::string SlaveDeviceStateBrush(SlaveDeviceState state)
{
    switch (state)
    {
    case SlaveDeviceState::Disconnected:
    // Connected shares red with Disconnected, as the slave is not reported alive yet; the glyph
    // tells the two apart.
    case SlaveDeviceState::Connected:
        return "brushRed";
    case SlaveDeviceState::BadPassword:
    case SlaveDeviceState::Locked:
        return "brushYellow";
    case SlaveDeviceState::Alive:
        return "brushGreen";
    case SlaveDeviceState::None:
        break;
    }
    return {};
}

std::string SlaveUpdateStateGlyph(SlaveUpdateState state)
{
    switch (state)
    {
    case SlaveUpdateState::Failed:
        return "\u26A0"; // warning sign
    case SlaveUpdateState::Ok:
        return "\u2714"; // heavy check mark
    case SlaveUpdateState::None:
        break;
    }
    return {};
}

std::string SlaveUpdateStateBrush(SlaveUpdateState state)
{
    switch (state)
    {
    case SlaveUpdateState::Failed:
        return "brushRed";
    case SlaveUpdateState::Ok:
        return "brushGreen";
    case SlaveUpdateState::None:
        break;
    }
    return {};
}

// A slave in any state but None makes the name bold, even a Disconnected one; without a slave, the
// selection decides.
bool IsDeviceNameBold(SlaveDeviceState state, bool isSelected)
{
    return state != SlaveDeviceState::None || isSelected;
}

} // namespace Vt::GroupControl::ViewModels::Presentation
