#pragma once
// A DC pin's direction (1 output, 0 input), input mode (a ButtonMode, or 6 for a field of 7), or
// whether it has operations or sources (1 or 0) changed.
#include <cstdint>

namespace Devices::Solvane::Models
{

struct DcPinInfoReportArgs
{
    enum class Opcode : std::uint32_t
    {
        Direction = 0,
        Mode = 1,
        HasOperations = 2,
        HasSources = 3,
    };

    Opcode opcode = Opcode::Direction;
    std::uint8_t pinNum = 0;
    std::uint32_t value = 0;

    friend bool operator==(const DcPinInfoReportArgs&, const DcPinInfoReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
