#pragma once
// A control cluster's alert receiver or sender channel (0 none, n Dante channel n), or a voice's
// chime volume index, changed; the value exactly as the device reported it.
#include <cstdint>

namespace Devices::Solvane::Models
{

struct AlerterReportArgs
{
    enum class Opcode : std::uint8_t
    {
        Receiver = 0,
        Sender = 1,
        ChimeVolume = 2,
    };

    Opcode opcode = Opcode::Receiver;
    std::uint8_t voiceNum = 0;
    std::uint8_t mixControlNum = 0; // 0 for a chime volume
    std::uint8_t param = 0;

    friend bool operator==(const AlerterReportArgs&, const AlerterReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
