// Mode of an analogue input: line level, microphone, or microphone with phantom power.
// The members from the underscore on are field widths, masks and bounds, not values.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class AnalogueInputMode : std::int32_t
{
    Reserved = 0,
    Line = 1,
    Mic = 2,
    Phantom = 3,
    _NumItems = 4,
    _Bits = 2,
    _Mask = 3,
    _FirstValid = 1,
    _LastValid = 3,
};

constexpr std::array<EnumMember<AnalogueInputMode>, 4> EnumMembers(AnalogueInputMode)
{
    return {{
        {"Reserved", AnalogueInputMode::Reserved},
        {"Line", AnalogueInputMode::Line},
        {"Mic", AnalogueInputMode::Mic},
        {"Phantom", AnalogueInputMode::Phantom},
    }};
}

} // namespace Vt::Device::Types
