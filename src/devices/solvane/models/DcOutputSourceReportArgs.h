#pragma once
// Whether a source (0 to 26 the control clusters, 27 to 30 further ones) drives the selected DC
// output pin changed.
#include <cstdint>

namespace Devices::Solvane::Models
{

struct DcOutputSourceReportArgs
{
    std::uint8_t outputNum = 0;
    std::uint8_t sourceIndex = 0;
    bool enabled = false;

    friend bool operator==(const DcOutputSourceReportArgs&, const DcOutputSourceReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
