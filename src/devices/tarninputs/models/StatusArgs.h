#pragma once
// One channel value that a status packet reported changed (or re-announced after a forced
// update): the channel's input mode or its gain index.
#include <cstdint>

namespace Devices::TarnInputs::Models
{

struct StatusArgs
{
    enum class Opcode : std::uint32_t
    {
        AnalogueInputMode = 0,
        AnalogueGainIndex = 1,
    };

    Opcode opcode = Opcode::AnalogueInputMode;
    std::uint32_t index = 0; // channel, 0-based
    std::uint32_t value = 0;

    bool operator==(const StatusArgs&) const = default;
};

} // namespace Devices::TarnInputs::Models
