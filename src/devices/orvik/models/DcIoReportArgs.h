#pragma once
// What the DC pins' report changed: an operation of the selected input pin on one button, a
// source of the selected output pin, or a pin's direction, mode (0 to 6), has-operations or
// has-sources flag (1 or 0).
#include <cstdint>

namespace Devices::Orvik::Models
{

struct DcInputOperationReportArgs
{
    std::uint8_t inputNum = 0;
    std::uint8_t slaveVoiceNum = 0;
    std::uint8_t slaveMixControlNum = 0;
    std::uint32_t operation = 0; // 0 to 7

    friend bool operator==(const DcInputOperationReportArgs&, const DcInputOperationReportArgs&) = default;
};

struct DcOutputSourceReportArgs
{
    std::uint8_t outputNum = 0;
    std::uint8_t sourceIndex = 0;
    bool enabled = false;

    friend bool operator==(const DcOutputSourceReportArgs&, const DcOutputSourceReportArgs&) = default;
};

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

} // namespace Devices::Orvik::Models
