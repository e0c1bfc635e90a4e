#pragma once
// The command opcodes of the Halvek stations (the first byte of a 4-byte SetControl payload),
// the same numbers on both models.
#include <cstdint>

namespace Devices::HalvekFamily::Models
{

enum class Command : std::uint8_t
{
    MicGain = 5,
    NominalMicGain = 6, // no caller: the nominal gains are the device's own
    MicPower = 7,
    Compressor = 8,
    GameSource = 9,
    MicSelect = 10,
    HpSourceSelect = 11,
    HpVolume = 12,
    PotVolume = 13,
    PotPan = 14,
    MixerVolume = 15,
    MixerPan = 16,
    HpToMix1VolPan = 17, // reserved on HalvekMx; never sent by either model
    Button = 18,
    ButtonMode = 19,
    Role = 20,
    PlayerId = 21,
    TeamId = 22,
    LogicUiLock = 23,
    SystemUiLock = 24,
    NoiseReduction = 25,
    MicHpf = 26,
    HpSwap = 27,
    UsbEther = 28, // HalvekMx only
};

// Commands sent as [opcode, a, u16 0]; the others as [opcode, a, b, c]. Both give the bytes of
// the command table, as the value is always 0.
constexpr bool IsSentWithValue(Command command)
{
    switch (command)
    {
    case Command::MicGain:
    case Command::NominalMicGain:
    case Command::Compressor:
    case Command::GameSource:
    case Command::MicSelect:
    case Command::Role:
    case Command::PlayerId:
    case Command::TeamId:
    case Command::LogicUiLock:
    case Command::SystemUiLock:
    case Command::NoiseReduction:
        return true;
    default:
        return false;
    }
}

} // namespace Devices::HalvekFamily::Models
