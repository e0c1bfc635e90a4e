#pragma once
// Brennic's own command ids (the first byte of a SetControl command), behind the framework's
// 1 to 4. The three alert commands are defined and never sent.
#include <cstdint>

namespace Devices::Brennic::Models
{

enum class Command : std::uint8_t
{
    MicGain = 5,
    Phantom = 6,
    Compressor = 7,
    AlertSender = 8,
    AlertReceiver = 9,
    SendAlert = 10,
    AuxDim = 11,
    PotVolume = 12,
    PotPan = 13,
    Button = 14,
    ButtonMode = 15,
    PotMode = 16,
    MicGainLock = 17,
    PhantomLock = 18,
    _end4 = 19,
    _end8 = 129,
    _endVar = 193,
};

} // namespace Devices::Brennic::Models
