// Whether a device knob's range is limited.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class PotMode : std::int32_t
{
    Unlimited = 0,
    Limited = 1,
    _Bits = 2,
    _Mask = 3,
};

constexpr std::array<EnumMember<PotMode>, 2> EnumMembers(PotMode)
{
    return {{
        {"Unlimited", PotMode::Unlimited},
        {"Limited", PotMode::Limited},
    }};
}

} // namespace Vt::Device::Types
