// How a button drives a linked function.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class ButtonLink : std::int32_t
{
    None = 0,
    MomentaryOn = 1,
    MomentaryOff = 2,
    Off = 3,
    _Bits = 2,
    _Mask = 3,
};

constexpr std::array<EnumMember<ButtonLink>, 4> EnumMembers(ButtonLink)
{
    return {{
        {"None", ButtonLink::None},
        {"MomentaryOn", ButtonLink::MomentaryOn},
        {"MomentaryOff", ButtonLink::MomentaryOff},
        {"Off", ButtonLink::Off},
    }};
}

} // namespace Vt::Device::Types
