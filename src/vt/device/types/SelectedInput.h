// The input a channel pair currently uses.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class SelectedInput : std::int32_t
{
    Analogue = 0,
    Digital = 1,
};

constexpr std::array<EnumMember<SelectedInput>, 2> EnumMembers(SelectedInput)
{
    return {{
        {"Analogue", SelectedInput::Analogue},
        {"Digital", SelectedInput::Digital},
    }};
}

} // namespace Vt::Device::Types
