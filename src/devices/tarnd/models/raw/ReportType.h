#pragma once
// The TarnD's report types, numbered behind the framework's four.
#include <cstdint>

namespace Devices::TarnD::Models::Raw
{

enum class ReportType : std::uint8_t
{
    IoBoard = 4,
    MicInBoard = 5,
    _first = 4,
    _end = 6,
    _numTypes = 2,
};

} // namespace Devices::TarnD::Models::Raw
