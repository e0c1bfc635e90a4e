#pragma once
// A pot's range changed: its voice, its cluster within the voice (0 to 8), and 1 for limited.
#include <cstdint>

namespace Devices::Solvane::Models
{

struct PotRangeReportArgs
{
    std::int32_t voiceNum = 0;
    std::int32_t mixControlNum = 0;
    std::int32_t range = 0;

    friend bool operator==(const PotRangeReportArgs&, const PotRangeReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
