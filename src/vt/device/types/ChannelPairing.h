// Whether two adjacent channels run as a stereo pair.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class ChannelPairing : std::int32_t
{
    Mono = 0,
    Stereo = 1,
};

constexpr std::array<EnumMember<ChannelPairing>, 2> EnumMembers(ChannelPairing)
{
    return {{
        {"Mono", ChannelPairing::Mono},
        {"Stereo", ChannelPairing::Stereo},
    }};
}

} // namespace Vt::Device::Types
