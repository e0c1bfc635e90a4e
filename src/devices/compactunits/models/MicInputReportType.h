#pragma once
// The event codes of the microphone state, one per setting of the Mic report.
#include <cstdint>

namespace Devices::CompactUnits::Models
{

enum class MicInputReportType : std::int32_t
{
    Gain = 0,
    Phantom = 1,
    Compressor = 2,
    GainLock = 3,
    PhantomLock = 4,
};

} // namespace Devices::CompactUnits::Models
