#pragma once
// What the selected DC input pin does to one control cluster changed (a nibble above 7 reads
// as 7, which names no operation).
#include "devices/solvanecommon/models/DcInputOperation.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

struct DcInputOperationReportArgs
{
    std::uint8_t inputNum = 0;
    std::uint8_t slaveVoiceNum = 0;
    std::uint8_t slaveMixControlNum = 0;
    SolvaneCommon::Models::DcInputOperation operation = SolvaneCommon::Models::DcInputOperation::None;

    friend bool operator==(const DcInputOperationReportArgs&, const DcInputOperationReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
