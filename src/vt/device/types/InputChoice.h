// Which input of a channel pair is used: chosen automatically, analogue or digital.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class InputChoice : std::int32_t
{
    Auto = 0,
    Analogue = 1,
    Digital = 2,
    _NumChoices = 3,
    _Bits = 2,
    _Mask = 3,
    _LastValid = 2,
};

constexpr std::array<EnumMember<InputChoice>, 3> EnumMembers(InputChoice)
{
    return {{
        {"Auto", InputChoice::Auto},
        {"Analogue", InputChoice::Analogue},
        {"Digital", InputChoice::Digital},
    }};
}

} // namespace Vt::Device::Types
