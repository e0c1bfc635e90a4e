#pragma once
// What a meter shows behind its unlit segments.
#include <cstdint>

namespace Vt::Controls
{

enum class BackgroundType : std::int32_t
{
    None = 0,
    UniformColour = 1,
    DimmedFace = 2,
};

} // namespace Vt::Controls
