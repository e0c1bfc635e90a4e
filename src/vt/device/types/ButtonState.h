// Whether a device button is held down.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class ButtonState : std::int32_t
{
    Released = 0,
    Pressed = 1,
};

constexpr std::array<EnumMember<ButtonState>, 2> EnumMembers(ButtonState)
{
    return {{
        {"Released", ButtonState::Released},
        {"Pressed", ButtonState::Pressed},
    }};
}

} // namespace Vt::Device::Types
