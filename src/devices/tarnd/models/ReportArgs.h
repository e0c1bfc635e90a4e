#pragma once
// One value of a TarnD that changed (or was re-announced): what it is, the channel (0-15) or
// pair (0-7) it belongs to, and the value. Every change event of the model carries one.
#include <cstdint>

namespace Devices::TarnD::Models
{

struct ReportArgs
{
    enum class Opcode : std::uint8_t
    {
        AnalogueInputMode = 0, // channel; AnalogueInputMode
        AnalogueGainIndex = 1, // channel; gain index
        ChannelPairing = 2,    // pair; ChannelPairing (1 stereo)
        InputChoice = 3,       // pair; InputChoice
        SelectedInput = 4,     // pair; SelectedInput (1 digital)
        Aes3Lock = 5,          // pair; 1 locked
    };

    Opcode opcode = Opcode::AnalogueInputMode;
    std::uint8_t index = 0;
    std::uint16_t value = 0;

    bool operator==(const ReportArgs&) const = default;
};

} // namespace Devices::TarnD::Models
