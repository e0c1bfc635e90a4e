#pragma once
// One value of a voice's front input, or the on-air lamp, as the status announces it.
// mixControlNumber is always 0 here.
#include <cstdint>

namespace Devices::Solvane::Models
{

struct StatusArgs
{
    enum class Opcode : std::uint32_t
    {
        AnalogueInputMode = 0, // 1 line, 2 microphone, 3 phantom
        AnalogueGainIndex = 1,
        CompressorEnabledInLineMode = 2,
        CompressorSlow = 3,
        CompressorType = 4, // 0 to 2
        CompressorDisabledOnSwitchedOut = 5,
        PanLock = 6,
        InputModeLock = 7,
        InputGainLock = 8,
        OnAirLed = 9, // voice 0
        AdcFilter = 10,
        DacFilter = 11,
    };

    Opcode opcode = Opcode::AnalogueInputMode;
    std::uint32_t voiceNumber = 0;
    std::uint32_t mixControlNumber = 0;
    std::uint32_t value = 0;

    friend bool operator==(const StatusArgs&, const StatusArgs&) = default;
};

} // namespace Devices::Solvane::Models
