#pragma once
// CorlaB (product 175): the speakers' catalogue with CorlaB's solo-mute flags and commands and its
// one minimum-solo list (index 0 is -24 dB) whatever its firmware.
#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/models/SpeakerModel.h"

namespace Devices::CorlaB
{

enum class MinSolo : std::uint8_t
{
    Minus24 = 0,
    Minus30 = 1,
    Minus36 = 2,
    Minus42 = 3,
    Minus48 = 4,
    Minus54 = 5,
    Minus58 = 6,
    Mute = 7,
    _NumOptions = 8,
    _LastValid = 7,
    _Bits = 4,
};

struct DeviceDefs : CorlaSpeakers::DeviceDefs
{
    static constexpr const std::array<std::string_view, 8>& MinSolos = ShortMinSolos;

    static constexpr CorlaSpeakers::Models::SpeakerModel Model{
        .hasSoloMute = true,
        .raisesMinSoloAlways = false,
        .minSolos = MinSolos,
        .legacyMinSolos = {},
        .legacyThreshold = 0,
    };
};

} // namespace Devices::CorlaB
