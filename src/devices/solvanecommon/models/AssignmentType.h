#pragma once
// Which kind of front-panel controller an assignment table holds.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class AssignmentType : std::int32_t
{
    Pot = 0,
    Button = 1,
};

} // namespace Devices::SolvaneCommon::Models
