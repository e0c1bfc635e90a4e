#pragma once
// The event codes of Ostrel's Ui state, one per group of its Ui report.
#include <cstdint>

namespace Devices::Ostrel::Models
{

enum class UiReportType : std::int32_t
{
    PotModes = 0,
    ButtonModes = 1,
    ButtonLinks = 2,
    PotVolumes = 3,
    SidetonePan = 4,
};

} // namespace Devices::Ostrel::Models
