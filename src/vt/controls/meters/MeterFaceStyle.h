#pragma once
// How a meter's lit segments look.
#include <cstdint>

namespace Vt::Controls
{

enum class MeterFaceStyle : std::int32_t
{
    Solid = 0,
    Dots = 1,
};

} // namespace Vt::Controls
