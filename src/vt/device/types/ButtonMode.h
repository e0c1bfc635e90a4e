// Press mode of a device button.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class ButtonMode : std::int32_t
{
    Intelligent = 0,
    Momentary = 1,
    Latching = 2,
    Cough = 3,
    AlwaysOn = 4,
    AlwaysOff = 5,
    _NumModes = 6,
    _Bits = 3,
    _Mask = 7,
    _LastValid = 5,
};

constexpr std::array<EnumMember<ButtonMode>, 6> EnumMembers(ButtonMode)
{
    return {{
        {"Intelligent", ButtonMode::Intelligent},
        {"Momentary", ButtonMode::Momentary},
        {"Latching", ButtonMode::Latching},
        {"Cough", ButtonMode::Cough},
        {"AlwaysOn", ButtonMode::AlwaysOn},
        {"AlwaysOff", ButtonMode::AlwaysOff},
    }};
}

} // namespace Vt::Device::Types
