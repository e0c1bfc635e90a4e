#pragma once
// Corla (products 49 and 92): the speakers' catalogue with the Corla's two minimum-solo lists.
// Firmware up to 2.6.0 knows the short list (index 0 is -24 dB), later firmware the long one
// (index 0 is -6 dB); the same byte means a different level on the two.
#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/models/SpeakerModel.h"

namespace Devices::Corla
{

enum class MinSolo : std::uint8_t
{
    Minus6 = 0,
    Minus12 = 1,
    Minus18 = 2,
    Minus24 = 3,
    Minus30 = 4,
    Minus36 = 5,
    Minus42 = 6,
    Minus48 = 7,
    Minus54 = 8,
    Minus58 = 9,
    Mute = 10,
    _NumOptions = 11,
    _LastValid = 10,
    _Bits = 4,
};

enum class LegacyMinSolo : std::uint8_t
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
    // The firmware above which the long list applies.
    static constexpr std::string_view LegacyThreshold = "2.6.0";
    static constexpr std::uint32_t LegacyThresholdVersion = 0x2600; // LegacyThreshold as a short version

    static constexpr std::array<std::string_view, 11> MinSolos{"-6 dB",  "-12 dB", "-18 dB", "-24 dB",
                                                               "-30 dB", "-36 dB", "-42 dB", "-48 dB",
                                                               "-54 dB", "-58 dB", "Mute"};
    static constexpr const std::array<std::string_view, 8>& LegacyMinSolos = ShortMinSolos;

    static constexpr CorlaSpeakers::Models::SpeakerModel Model{
        .hasSoloMute = false,
        .raisesMinSoloAlways = true,
        .minSolos = MinSolos,
        .legacyMinSolos = LegacyMinSolos,
        .legacyThreshold = LegacyThresholdVersion,
    };
};

} // namespace Devices::Corla
