#pragma once
// The TarnE's one report type, numbered behind the framework's four.
#include <cstdint>

namespace Devices::TarnE::Models::Raw
{

enum class ReportType : std::uint8_t
{
    Settings = 4,
    _first = 4,
    _end = 5,
    _numTypes = 1,
};

} // namespace Devices::TarnE::Models::Raw
