#pragma once
// The TarnD's own command ids (the first byte of a SetControl payload).
#include <cstdint>

namespace Devices::TarnD::Models
{

enum class Command : std::uint8_t
{
    GainIndex = 5,
    InputMode = 6,
    InputChoice = 7,
    ChannelPairing = 8,
};

} // namespace Devices::TarnD::Models
