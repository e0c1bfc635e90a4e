// Compressor setting of an input.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class CompressorType : std::int32_t
{
    None = 0,
    Fast = 1,
    Slow = 2,
    _Bits = 2,
    _Mask = 3,
};

constexpr std::array<EnumMember<CompressorType>, 3> EnumMembers(CompressorType)
{
    return {{
        {"None", CompressorType::None},
        {"Fast", CompressorType::Fast},
        {"Slow", CompressorType::Slow},
    }};
}

} // namespace Vt::Device::Types
