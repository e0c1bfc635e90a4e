// Kind of a mixer input; picks the input icon.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

// MicRaw is 4 here but 2 in ChannelType, where LineIn, LineOut and Headphone also come before
// Dante; a cast between the two would change the kind.
enum class InputType : std::int32_t
{
    Aes3 = 0,
    Mic = 1,
    Line = 2,
    Dante = 3,
    MicRaw = 4,
    Fb = 5,
};

// Only the argument's type matters.
constexpr std::array<EnumMember<InputType>, 6> EnumMembers(InputType)
{
    return {{
        {"Aes3", InputType::Aes3},
        {"Mic", InputType::Mic},
        {"Line", InputType::Line},
        {"Dante", InputType::Dante},
        {"MicRaw", InputType::MicRaw},
        {"Fb", InputType::Fb},
    }};
}

} // namespace Vt::Device::Types
