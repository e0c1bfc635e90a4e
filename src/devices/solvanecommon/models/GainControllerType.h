#pragma once
// What drives a level: nothing (fixed), the page directly, or a front-panel pot.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class GainControllerType : std::int32_t
{
    Fixed = 0,
    Direct = 1,
    Pot = 2,
};

} // namespace Devices::SolvaneCommon::Models
