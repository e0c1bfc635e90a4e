// Range of a gain control.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class RangeType : std::int32_t
{
    Normal = 0,
    Limited = 1,
    Extended = 2,
};

// Raise the array length together with a new row: a length of 4 with three rows compiles and
// leaves an entry with an empty name and value Normal.
constexpr std::array<EnumMember<RangeType>, 3> EnumMembers(RangeType)
{
    return {{
        {"Normal", RangeType::Normal},
        {"Limited", RangeType::Limited},
        {"Extended", RangeType::Extended},
    }};
}

} // namespace Vt::Device::Types
