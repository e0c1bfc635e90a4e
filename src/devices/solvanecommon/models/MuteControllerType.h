#pragma once
// What drives a mute: nothing (fixed), the page directly, or a front-panel button.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class MuteControllerType : std::int32_t
{
    Fixed = 0,
    Direct = 1,
    Button = 2,
};

} // namespace Devices::SolvaneCommon::Models
