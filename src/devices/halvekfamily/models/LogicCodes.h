#pragma once
// The change codes of the logic state, numbered as each model numbers them (its
// LogicReportType): the design raises these numbers, the model's enumeration names them.
#include <cstdint>

namespace Devices::HalvekFamily::Models
{

struct LogicCodes
{
    static constexpr std::uint8_t cNone = 0xFF; // a code the model has not

    std::uint8_t volume = 0;
    std::uint8_t pan = 1;
    std::uint8_t led = 2;
    std::uint8_t role = 3;
    std::uint8_t buttonMode = 4;
    std::uint8_t buttonSolo = cNone;
    std::uint8_t uiLock = 5;
    std::uint8_t unitId = 6;
};

} // namespace Devices::HalvekFamily::Models
