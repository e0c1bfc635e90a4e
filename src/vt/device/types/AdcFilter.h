#pragma once
// Input converter filter settings.
#include <cstdint>

namespace Vt::Device::Types
{

enum class AdcFilter : std::uint8_t
{
    Normal = 0,
    Slow = 1,
    Short = 2,
    SlowShort = 3,
    _LastValid = 3,
};

} // namespace Vt::Device::Types
