// The icon shapes of channels, buses and inputs.
#pragma once

#include <cstdint>

namespace Vt::Device
{

enum class ShapeId : std::int32_t
{
    Mic = 0,
    MicRaw = 1,
    Mix = 2,
    Db9 = 3,
    LineIn = 4,
    LineOut = 5,
    Network = 6,
    Headphones = 7,
    _numShapes = 8,
};

} // namespace Vt::Device
