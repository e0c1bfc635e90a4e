#pragma once
// One value of the TarnE's Settings report that changed (or was re-announced): what it is, the
// pair it belongs to (receive sample rates; 0 otherwise), and the value.
#include <cstdint>

namespace Devices::TarnE::Models
{

struct ReportArgs
{
    enum class Opcode : std::uint8_t
    {
        InputChoices = 0,    // the u16 word, two bits per pair
        InputSelections = 1, // bit p: pair p uses its AES3 input
        DacLevel = 2,        // DacLevel
        TxClockSource = 3,   // ClockSource
        InputSrate = 4,      // pair; Srate its AES3 receiver takes
        OutputSrate = 5,     // Srate of the AES3 transmitter
    };

    Opcode opcode = Opcode::InputChoices;
    std::uint8_t index = 0;
    std::uint16_t value = 0;

    bool operator==(const ReportArgs&) const = default;
};

} // namespace Devices::TarnE::Models
