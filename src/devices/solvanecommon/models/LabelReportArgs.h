#pragma once
// One control-cluster label that changed: its voice, its cluster within the voice and its text.
#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::Models
{

struct LabelReportArgs
{
    std::int32_t voiceNum = 0;
    std::int32_t mixControlNum = 0;
    std::string text;

    friend bool operator==(const LabelReportArgs&, const LabelReportArgs&) = default;
};

} // namespace Devices::SolvaneCommon::Models
