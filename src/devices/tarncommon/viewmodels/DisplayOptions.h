#pragma once
// How a Tarn device's channel strips look, as one flag set.
#include <cstdint>

namespace Devices::TarnCommon::ViewModels
{

enum class DisplayOptions : std::int32_t
{
    None = 0,
    ChannelNames = 1,
    Narrow = 2,
    Controls = 4,
    InputMeters = 8,
    OutputMeters = 16,
};

constexpr DisplayOptions operator|(DisplayOptions a, DisplayOptions b)
{
    return static_cast<DisplayOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr DisplayOptions operator&(DisplayOptions a, DisplayOptions b)
{
    return static_cast<DisplayOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr DisplayOptions operator~(DisplayOptions a)
{
    return static_cast<DisplayOptions>(~static_cast<std::int32_t>(a));
}

// Whether every flag of `flags` is set in `options`.
constexpr bool HasAll(DisplayOptions options, DisplayOptions flags)
{
    return (options & flags) == flags;
}

} // namespace Devices::TarnCommon::ViewModels
