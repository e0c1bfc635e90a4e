// Mute state of a channel or bus.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class Mute : std::int32_t
{
    Unmuted = 0,
    Muted = 1,
};

constexpr std::array<EnumMember<Mute>, 2> EnumMembers(Mute)
{
    return {{
        {"Unmuted", Mute::Unmuted},
        {"Muted", Mute::Muted},
    }};
}

} // namespace Vt::Device::Types
