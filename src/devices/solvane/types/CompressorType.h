#pragma once
// The Solvane's compressor types; only 0 to DeviceDefs::MaxCompressorType (2) are used. The
// members from the underscore on are field widths, masks and bounds, not values.
#include <cstdint>

namespace Devices::Solvane::Types
{

enum class CompressorType : std::int32_t
{
    Minimal = 0,
    Light = 1,
    Medium = 2,
    Heavy = 3,
    Massive = 4,
    _NumItems = 5,
    _Bits = 3,
    _Mask = 7,
};

} // namespace Devices::Solvane::Types
