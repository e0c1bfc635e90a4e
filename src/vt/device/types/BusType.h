// Kind of a mixer bus; picks the bus icon.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class BusType : std::int32_t
{
    Aes3 = 0,
    Headphone = 1,
    Line = 2,
    Dante = 3,
    Mix = 4,
};

constexpr std::array<EnumMember<BusType>, 5> EnumMembers(BusType)
{
    return {{
        {"Aes3", BusType::Aes3},
        {"Headphone", BusType::Headphone},
        {"Line", BusType::Line},
        {"Dante", BusType::Dante},
        {"Mix", BusType::Mix},
    }};
}

} // namespace Vt::Device::Types
