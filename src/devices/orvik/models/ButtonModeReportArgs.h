#pragma once
// One button's changed mode (control index, the mode nibble as the device gave it).
#include <cstdint>

namespace Devices::Orvik::Models
{

struct ButtonModeReportArgs
{
    std::uint8_t butNum;
    std::int32_t mode;

    friend bool operator==(const ButtonModeReportArgs&, const ButtonModeReportArgs&) = default;
};

} // namespace Devices::Orvik::Models
