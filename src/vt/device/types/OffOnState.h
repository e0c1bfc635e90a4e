// A packed on/off flag.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class OffOnState : std::int32_t
{
    Off = 0,
    On = 1,
    _Bits = 1,
};

constexpr std::array<EnumMember<OffOnState>, 2> EnumMembers(OffOnState)
{
    return {{
        {"Off", OffOnState::Off},
        {"On", OffOnState::On},
    }};
}

} // namespace Vt::Device::Types
