#pragma once
#include <cstdint>

namespace Vt::Device::Types {

enum class ChannelPairing : std::uint8_t
{
    Mono = 0,
    Stereo = 1,
};

} // namespace Vt::Device::Types
