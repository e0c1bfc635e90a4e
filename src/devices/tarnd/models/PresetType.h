#pragma once
// The TarnD's own preset parts, numbered behind the framework's.
#include <cstdint>

namespace Devices::TarnD::Models
{

enum class PresetType : std::uint8_t
{
    InputChoices = 2,  // an IoBoardReport
    InputSettings = 3, // a MicInBoardReport
};

} // namespace Devices::TarnD::Models
