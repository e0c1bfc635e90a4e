#pragma once
// The display options of a compact unit's operation page as flags: Brennic's narrow channel
// strips.
#include <cstdint>

namespace Devices::CompactUnits::ViewModels
{

enum class DisplayOptions : std::uint32_t
{
    None = 0,
    Narrow = 1,
};

constexpr DisplayOptions operator|(DisplayOptions a, DisplayOptions b)
{
    return static_cast<DisplayOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DisplayOptions operator&(DisplayOptions a, DisplayOptions b)
{
    return static_cast<DisplayOptions>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr DisplayOptions operator~(DisplayOptions a)
{
    return static_cast<DisplayOptions>(~static_cast<std::uint32_t>(a));
}

} // namespace Devices::CompactUnits::ViewModels
