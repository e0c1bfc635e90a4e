#pragma once
// The four colours of a meter face, and the colour sets the bar and arc renderers paint with.
// Colours are ARGB, 8 bits per channel, alpha in the top byte.
#include <cstdint>

namespace Vt::Controls
{

struct MeterColours
{
    constexpr MeterColours(std::uint32_t green, std::uint32_t yellow, std::uint32_t orange, std::uint32_t red)
        : Green(green), Yellow(yellow), Orange(orange), Red(red)
    {
    }

    const std::uint32_t Green;
    const std::uint32_t Yellow;
    const std::uint32_t Orange;
    const std::uint32_t Red;
};

// Lit segments, bars and arcs alike.
inline constexpr MeterColours cMeterFaceColours{0xFF00FF00, 0xFFFFFF00, 0xFFFFC800, 0xFFFF4040};
// The dimmed face behind unlit bar segments (opaque).
inline constexpr MeterColours cBarBackgroundColours{0xFF008400, 0xFF848400, 0xFF846E00, 0xFF840000};
// The dimmed face behind unlit arc segments (translucent).
inline constexpr MeterColours cArcBackgroundColours{0x2800FF00, 0x46FFFF00, 0x37FFC800, 0x1EFF0000};

} // namespace Vt::Controls
