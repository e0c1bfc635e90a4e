#pragma once
// The speakers' own command ids (byte 0 of a four-byte SetControl payload). Peer1 and Peer2 are
// never sent; SoloMuteable and SoloMuted are CorlaB's only.
#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

enum class Command : std::uint8_t
{
    MixSelection = 5,
    MixEnable = 6,
    ChannelDelay = 7,
    ChannelTrim = 8,
    ChannelFilter = 9,
    ChannelPriority = 10,
    SoloDim = 11,
    MinSolo = 12,
    Lineup = 13,
    Volume = 14,
    MinVolume = 15,
    VolumeLimit = 16,
    VolumeBoost = 17,
    EqType = 18,
    LfCut = 19,
    PotEnable = 20,
    MixSelectionEnable = 21,
    RearButtonsEnable = 22,
    RearPasswordEnable = 23,
    SetPassword = 24,
    DarkMode = 25,
    PowerSave = 26,
    MeterMode = 27,
    DisplayBrightness = 28,
    SpeakerGroup = 29,
    Peer1 = 30,
    Peer2 = 31,
    PhaseInvert = 32,
    SoloMuteable = 33,
    SoloMuted = 34,
};

} // namespace Devices::CorlaSpeakers::Models
