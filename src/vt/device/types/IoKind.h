// Whether an input or output is a local connector or a Dante channel.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class IoKind : std::int32_t
{
    Local = 0,
    Dante = 1,
};

constexpr std::array<EnumMember<IoKind>, 2> EnumMembers(IoKind)
{
    return {{
        {"Local", IoKind::Local},
        {"Dante", IoKind::Dante},
    }};
}

} // namespace Vt::Device::Types
