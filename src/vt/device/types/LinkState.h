// State of a network link.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class LinkState : std::int32_t
{
    Down = 0,
    Up = 1,
};

// The parameter is unnamed because its value is never read; its type alone selects this overload
// among the enumerations' EnumMembers functions.
constexpr std::array<EnumMember<LinkState>, 2> EnumMembers(LinkState)
{
    return {{
        {"Down", LinkState::Down},
        {"Up", LinkState::Up},
    }};
}

} // namespace Vt::Device::Types
