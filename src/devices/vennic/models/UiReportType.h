#pragma once
// The event codes of Vennic's Ui state, one per group of its Ui report.
#include <cstdint>

namespace Devices::Vennic::Models
{

enum class UiReportType : std::int32_t
{
    PotModes = 0,
    ButtonModes = 1,
    PgmMuteEnables = 2,
    PotVolumes = 3,
    PotPans = 4,
};

} // namespace Devices::Vennic::Models
