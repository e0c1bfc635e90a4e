#pragma once
// The six behaviours of a multimode button, and the state each gives on a press, a release
// and when the mode is chosen. Values outside the six leave the state as it is.
#include <cstdint>

namespace Vt::Controls
{

enum class ButtonMode : std::int32_t
{
    Intelligent = 0, // latches on a short press, acts momentarily when held
    Momentary = 1,
    Latching = 2,
    Cough = 3, // on, off while pressed
    AlwaysOn = 4,
    AlwaysOff = 5,
};

class ButtonModeRules
{
public:
    // How long an Intelligent press must be held to act momentarily.
    static constexpr std::uint32_t cHoldDelayMs = 1000;

    static bool OnPress(ButtonMode mode, bool state);
    // heldMs: time since the press, as an unsigned difference of wrapping tick counts.
    static bool OnRelease(ButtonMode mode, bool state, std::uint32_t heldMs);
    static bool OnModeSet(ButtonMode mode, bool state);
};

} // namespace Vt::Controls
