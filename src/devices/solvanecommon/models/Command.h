#pragma once
// The family's command ids (the first byte of every command it sends). 1 to 4, 128 and 192 are
// the framework's; C1 to C5 are left to each model. 1..127 carry 4-byte records, 128..191
// 8-byte records, 192 and up a text field.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

enum class Command : std::uint8_t
{
    InputGainIndex = 5,
    InputMode = 6,
    CompressorEnableInLineMode = 7,
    Volume = 8,
    Pan = 9,
    Button = 10,
    ButtonMode = 11,
    PotRange = 12,
    ButtonLink = 13,
    DcInputMode = 14,
    DcInputOperation = 15,
    DcOutputSource = 16,
    DcPinDirection = 17,
    MixerInputPairing = 18,
    MixerOutputPairing = 19,
    FixedMute = 20,
    FixedVolume = 21,
    FixedPan = 22,
    PotAssignment = 23,
    ButtonAssignment = 24,
    C1 = 25,
    C2 = 26,
    C3 = 27,
    CompressorType = 28,
    C4 = 29,
    PanLock = 30,
    InputGainLock = 31,
    InputModeLock = 32,
    C5 = 33,
    _end4 = 34,
    _end8 = 129,
    Label = 193,
};

} // namespace Devices::SolvaneCommon::Models
