#pragma once
// The Solvane's opcodes in the family's free slots. 28 is the family's CompressorType, which the
// Solvane sends as the compressor type (and older models as "slow").
#include <cstdint>

namespace Devices::Solvane::Models
{

enum class Command : std::uint8_t
{
    AlertSender = 25,
    AlertReceiver = 26,
    ChimeVolume = 27,
    CompressorType = 28,
    SwitchedMicOutType = 29,
};

} // namespace Devices::Solvane::Models
