#pragma once
// The event codes of Brennic's Ui state, one per group of its Ui report.
#include <cstdint>

namespace Devices::Brennic::Models
{

enum class UiReportType : std::int32_t
{
    PotModes = 0,
    ButtonModes = 1,
    PotVolumes = 2,
    PotPans = 3,
    DimAmount = 4,
};

} // namespace Devices::Brennic::Models
