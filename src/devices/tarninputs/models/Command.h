#pragma once
// The input units' own command ids (the first byte of a SetControl payload).
#include <cstdint>

namespace Devices::TarnInputs::Models
{

enum class Command : std::uint8_t
{
    GainIndex = 5,
    InputMode = 6,
};

} // namespace Devices::TarnInputs::Models
