// Display texts of the shared device types.
#pragma once

#include "vt/device/types/ButtonMode.h"

#include <array>
#include <string_view>

namespace Vt::Device::Types
{

struct Names
{
    // Indexed by ButtonMode; the last text ends with a space, as the device lists show it.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(ButtonMode::_NumModes)>
        ButtonModes{"Intelligent", "Momentary", "Latching", "Cough", "AlwaysOn", "AlwaysOff "};
};

} // namespace Vt::Device::Types
