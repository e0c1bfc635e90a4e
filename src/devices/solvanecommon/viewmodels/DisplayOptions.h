#pragma once
// How a mixer's strips look, as one flag set (the bits of an int).
#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels
{

enum class DisplayOptions : std::int32_t
{
    None = 0,
    Wide = 1,         // wide strips
    ChannelNames = 2, // a strip's name is its channel name (and the strip is wide)
    _last = 2,
};

constexpr std::int32_t Bits(DisplayOptions option)
{
    return static_cast<std::int32_t>(option);
}

} // namespace Devices::SolvaneCommon::ViewModels
