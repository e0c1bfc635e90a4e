// A packed enable flag.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class EnableState : std::int32_t
{
    Disabled = 0,
    Enabled = 1,
    _Bits = 1,
};

constexpr std::array<EnumMember<EnableState>, 2> EnumMembers(EnableState)
{
    return {{
        {"Disabled", EnableState::Disabled},
        {"Enabled", EnableState::Enabled},
    }};
}

} // namespace Vt::Device::Types
