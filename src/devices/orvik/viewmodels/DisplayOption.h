#pragma once
// The Orvik's display option beyond the family's flags (Wide 1, ChannelNames 2): whether the
// mixer page's input and master strips show their meters.
#include <cstdint>

namespace Devices::Orvik::ViewModels
{

enum class DisplayOption : std::int32_t
{
    MixerMeters = 4,
};

constexpr std::int32_t Bits(DisplayOption option)
{
    return static_cast<std::int32_t>(option);
}

} // namespace Devices::Orvik::ViewModels
