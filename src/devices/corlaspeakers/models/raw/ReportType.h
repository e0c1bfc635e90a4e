#pragma once
// The speakers' one report, numbered behind the framework's four.
#include <cstdint>

namespace Devices::CorlaSpeakers::Models::Raw
{

enum class ReportType : std::uint8_t
{
    All = 4,
    _first = 4,
    _end = 5,
    _numTypes = 1,
};

} // namespace Devices::CorlaSpeakers::Models::Raw
