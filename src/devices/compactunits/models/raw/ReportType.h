#pragma once
// The compact units' report types, numbered behind the framework's four. Only Brennic has the
// Alerts report; Vennic and Ostrel end at Mic.
#include <cstdint>

namespace Devices::CompactUnits::Models::Raw
{

enum class ReportType : std::uint8_t
{
    Ui = 4,
    Mic = 5,
    Alerts = 6, // Brennic
    _first = 4,
};

} // namespace Devices::CompactUnits::Models::Raw
