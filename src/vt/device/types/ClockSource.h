#pragma once
// Clock sources of the unit report and of the clock-source command.
#include <cstdint>

namespace Vt::Device::Types
{

enum class ClockSource : std::uint8_t
{
    Dante = 0,
    ExtWck = 1, // external word clock
    Input = 2,
    Internal = 3,
    _LastValid = 3,
};

} // namespace Vt::Device::Types
