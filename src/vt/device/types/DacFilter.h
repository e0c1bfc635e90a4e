#pragma once
// Output converter filter settings.
#include <cstdint>

namespace Vt::Device::Types
{

enum class DacFilter : std::uint8_t
{
    Normal = 0,
    Slow = 1,
    Short = 2,
    SlowShort = 3,
    SuperSlow = 4,
    _LastValid = 4,
};

} // namespace Vt::Device::Types
