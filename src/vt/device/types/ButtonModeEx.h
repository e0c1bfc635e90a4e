// Button press mode of the devices that pack it in four bits.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class ButtonModeEx : std::int32_t
{
    Intelligent = 0,
    Momentary = 1,
    Latching = 2,
    Cough = 3,
    AlwaysOn = 4,
    AlwaysOff = 5,
    _NumModes = 6,
    _Bits = 4,
    _Mask = 15,
    _LastValid = 5,
};

constexpr std::array<EnumMember<ButtonModeEx>, 6> EnumMembers(ButtonModeEx)
{
    return {{
        {"Intelligent", ButtonModeEx::Intelligent},
        {"Momentary", ButtonModeEx::Momentary},
        {"Latching", ButtonModeEx::Latching},
        {"Cough", ButtonModeEx::Cough},
        {"AlwaysOn", ButtonModeEx::AlwaysOn},
        {"AlwaysOff", ButtonModeEx::AlwaysOff},
    }};
}

} // namespace Vt::Device::Types
