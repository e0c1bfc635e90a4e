// Whether a control is locked against changes on the device.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class LockState : std::int32_t
{
    Unlocked = 0,
    Locked = 1,
};

constexpr std::array<EnumMember<LockState>, 2> EnumMembers(LockState)
{
    return {{
        {"Unlocked", LockState::Unlocked},
        {"Locked", LockState::Locked},
    }};
}

} // namespace Vt::Device::Types
