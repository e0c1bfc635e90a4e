#pragma once
// What changed on a gain controller.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class GainControllerEvent : std::int32_t
{
    Volume = 0,
    Pan = 1,
    Type = 2,
    Availability = 3,
};

} // namespace Devices::SolvaneCommon::Models
