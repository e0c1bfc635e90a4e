/*
 * Maps a mode and the current on/off state to the next state. The functions keep nothing between
 * calls, so the caller holds the state and measures the press.
 */
#include "vt/controls/ButtonMode.h"

namespace Vt::Controls
{

bool ButtonModeRules::OnPress(ButtonMode mode, bool state)
{
    switch (mode)
    {
    case ButtonMode::Intelligent:
    case ButtonMode::Latching:
        return !state;
    case ButtonMode::Momentary:
    case ButtonMode::AlwaysOn:
        return true;
    case ButtonMode::Cough:
    case ButtonMode::AlwaysOff:
        return false;
    }
    return state;
}

bool ButtonModeRules::OnRelease(ButtonMode mode, bool state, std::uint32_t heldMs)
{
    switch (mode)
    {
    case ButtonMode::Intelligent:
        // After 999 ms the state that OnPress toggled stays; from 1000 ms on the release gives
        // off, even where the press had already switched it off.
        return heldMs >= cHoldDelayMs ? false : state;
    case ButtonMode::Latching:
        return state;
    case ButtonMode::Momentary:
    case ButtonMode::AlwaysOff:
        return false;
    case ButtonMode::Cough:
    case ButtonMode::AlwaysOn:
        return true;
    }
    return state;
}

bool ButtonModeRules::OnModeSet(ButtonMode mode, bool state)
{
    switch (mode)
    {
    case ButtonMode::Intelligent:
    case ButtonMode::Momentary:
    case ButtonMode::AlwaysOff:
        return false;
    case ButtonMode::Latching:
        return state;
    case ButtonMode::Cough:
    case ButtonMode::AlwaysOn:
        return true;
    }
    return state;
}

} // namespace Vt::Controls
