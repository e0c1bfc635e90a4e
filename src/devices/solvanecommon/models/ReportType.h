#pragma once
// The one report number the family fixes; a model numbers its other reports after it.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class ReportType : std::uint8_t
{
    Labels = 4,
};

} // namespace Devices::SolvaneCommon::Models
