#pragma once
// What changed on a mute controller.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class MuteControllerEvent : std::int32_t
{
    LedState = 0,
    Type = 1,
    Availability = 2,
};

} // namespace Devices::SolvaneCommon::Models
