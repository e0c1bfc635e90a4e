#pragma once
// The Solvane's report types, after the framework's four (preset, device, input and output
// channel names). A status carries generations for types 0 to 13.
#include "devices/solvanecommon/models/ReportType.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

enum class ReportType : std::uint8_t
{
    Labels = static_cast<std::uint8_t>(SolvaneCommon::Models::ReportType::Labels), // 4
    Pots = 5,
    PotAssignments = 6,
    ButtonModes = 7,
    ButtonLinks = 8,
    ButtonAssignments = 9,
    DcIo = 10,
    MixerSettings = 11,
    Alerter = 12,
    FrontInputs = 13,
    _first = 4,
    _end = 14,
    _numTypes = 10,
};

} // namespace Devices::Solvane::Models
