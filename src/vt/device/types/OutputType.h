// Kind of an output.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

// These four numbers agree with BusType's for the same names, but BusType also has Mix, 4, which
// has no member here.
enum class OutputType : std::int32_t
{
    Aes3 = 0,
    Headphone = 1,
    Line = 2,
    Dante = 3,
};

constexpr std::array<EnumMember<OutputType>, 4> EnumMembers(OutputType)
{
    return {{
        {"Aes3", OutputType::Aes3},
        {"Headphone", OutputType::Headphone},
        {"Line", OutputType::Line},
        {"Dante", OutputType::Dante},
    }};
}

} // namespace Vt::Device::Types
