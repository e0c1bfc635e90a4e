#pragma once
// A changed setting of microphone input A, B or C (inputNum 0 to 2). For Gains, value, value2
// and value3 are the line, mic and phantom gain indexes; otherwise value is the field (the
// input mode 0 to 3, or a flag 1 or 0).
#include <cstdint>

namespace Devices::Orvik::Models
{

struct MicInputReportArgs
{
    enum class Opcode : std::uint8_t
    {
        Gains = 0,
        Mode = 1,
        CompressorType = 2,
        LineModeCompressorEnable = 3,
        ModeLock = 4,
        GainLock = 5,
    };

    Opcode opcode = Opcode::Gains;
    std::uint8_t inputNum = 0;
    std::uint8_t value = 0;
    std::uint8_t value2 = 0;
    std::uint8_t value3 = 0;

    friend bool operator==(const MicInputReportArgs&, const MicInputReportArgs&) = default;
};

} // namespace Devices::Orvik::Models
