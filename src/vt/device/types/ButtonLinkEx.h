// Button link of the devices that pack it in four bits; adds Reset.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class ButtonLinkEx : std::int32_t
{
    None = 0,
    MomentaryOn = 1,
    MomentaryOff = 2,
    Off = 3,
    Reset = 4,
    _Bits = 4,
    _Mask = 15,
    _LastValid = 4,
};

constexpr std::array<EnumMember<ButtonLinkEx>, 5> EnumMembers(ButtonLinkEx)
{
    return {{
        {"None", ButtonLinkEx::None},
        {"MomentaryOn", ButtonLinkEx::MomentaryOn},
        {"MomentaryOff", ButtonLinkEx::MomentaryOff},
        {"Off", ButtonLinkEx::Off},
        {"Reset", ButtonLinkEx::Reset},
    }};
}

} // namespace Vt::Device::Types
