#pragma once
// The colour parts of a meter scale, from the bottom up; indexes the colour arrays.
#include <cstddef>
#include <cstdint>

namespace Vt::Controls
{

enum class MeterPart : std::uint32_t
{
    Green = 0,
    Yellow = 1,
    Orange = 2,
    Red = 3,
    _NumParts = 4,
};

constexpr std::size_t cNumMeterParts = static_cast<std::size_t>(MeterPart::_NumParts);

} // namespace Vt::Controls
