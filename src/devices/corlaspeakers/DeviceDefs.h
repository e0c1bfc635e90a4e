#pragma once
// The catalogue both Corla speakers share: counts and ranges, the option enumerations the
// report carries as indexes, and the label lists shown for them (index = the byte on the wire).
// The minimum-solo lists differ per model and live in the model's own DeviceDefs.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Devices::CorlaSpeakers
{

enum class ChannelNumber : std::uint8_t
{
    None = 0,
    Ch1 = 1,
    Ch2 = 2,
    Ch3 = 3,
    Ch4 = 4,
    _First = 1,
    _Last = 4,
    _NumOptions = 5,
    _FirstValid = 0,
    _LastValid = 4,
    _Bits = 3,
    _Mask = 7,
};

// Mixes the speaker can play; Speaker is the output strip and never in the report.
enum class MixType : std::uint8_t
{
    None = 0,
    Any = 0,
    Ch1 = 1,
    Ch2 = 2,
    Ch3 = 3,
    Ch4 = 4,
    Ch1_2 = 5,
    Ch3_4 = 6,
    Ch1_4 = 7,
    Speaker = 8,
    _First = 1,
    _Last = 7,
    _NumOptions = 8,
    _FirstValid = 1,
    _LastValid = 7,
    _Bits = 3,
};

// Bit n of the report's mix enables is MixType n.
enum class MixEnable : std::uint8_t
{
    None = 1,
    Ch1 = 2,
    Ch2 = 4,
    Ch3 = 8,
    Ch4 = 16,
    Ch1_2 = 32,
    Ch3_4 = 64,
    Ch1_4 = 128,
};

enum class Lineup : std::uint8_t
{
    Minus18 = 0,
    Minus20 = 1,
    Minus24 = 2,
    _NumOptions = 3,
    _Bits = 2
};

enum class VolumeBoost : std::uint8_t
{
    Plus0 = 0,
    Plus6 = 1,
    Plus12 = 2,
    Plus18 = 3,
    Plus24 = 4,
    _NumOptions = 5,
    _Bits = 4,
};

enum class VolumeLimit : std::uint8_t
{
    Minus0 = 0,
    Minus3 = 1,
    Minus6 = 2,
    Minus9 = 3,
    Minus12 = 4,
    _NumOptions = 5,
    _Bits = 4,
};

enum class MinVolume : std::uint8_t
{
    Mute = 0,
    Minus52 = 1,
    Minus46 = 2,
    Minus40 = 3,
    Minus34 = 4,
    Minus28 = 5,
    _NumOptions = 6,
    _Bits = 4,
};

enum class SoloDim : std::uint8_t
{
    Minus6 = 0,
    Minus12 = 1,
    Minus18 = 2,
    Minus24 = 3,
    Minus30 = 4,
    Mute = 5,
    _NumOptions = 6,
    _Bits = 4,
};

enum class EqType : std::uint8_t
{
    Off = 0,
    Natural = 1,
    Normal = 2,
    Pop = 3,
    _NumOptions = 4,
    _Bits = 4,
    _Mask = 15
};

enum class MeterMode : std::uint8_t
{
    Off = 0,
    Bar = 1,
    Colours = 2,
    _NumOptions = 3,
    _Bits = 2
};

enum class ChannelPriority : std::uint8_t
{
    P1 = 0,
    P2 = 1,
    P3 = 2,
    _NumOptions = 3,
    _Bits = 2,
    _Mask = 3
};

enum class PowerSave : std::uint8_t
{
    Off = 0,
    Seconds10 = 1,
    Seconds30 = 2,
    Seconds60 = 3,
    Minutes5 = 4,
    Minutes15 = 5,
    Minutes30 = 6,
    Minutes60 = 7,
    _NumOptions = 8,
    _Bits = 4,
};

using Labels = std::span<const std::string_view>;

// The highest index of an option enumeration.
template <typename E> constexpr std::uint8_t LastOption()
{
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(E::_NumOptions) - 1);
}

struct DeviceDefs
{
    DeviceDefs() = delete;

    static constexpr std::uint32_t NumDanteInputs = 4;
    static constexpr std::uint32_t NumDanteOutputs = 0;
    static constexpr std::uint32_t NumMeterChannels = 8;
    static constexpr std::int32_t MinChannelTrim = -64;
    static constexpr std::int32_t MaxChannelTrim = 63;
    static constexpr std::int32_t NumChannelTrimSteps = 128; // control index = trim + 64
    static constexpr double MinChannelTrimDb = -32.0;
    static constexpr double MaxChannelTrimDb = 15.75;
    static constexpr std::uint32_t MaxDelayMs = 40;
    static constexpr std::int32_t MinVolumeIndex = 0;
    static constexpr std::int32_t MaxVolumeIndex = 127;
    static constexpr std::int32_t NumVolumeSteps = 128;
    static constexpr std::uint32_t MaxSpeakerGroup = 10;

    static constexpr std::array<std::string_view, 9> MixNames{"None", "CH 1", "CH 2", "CH 3", "CH 4",
                                                              "1-2",  "3-4",  "1-4",  "Out"};
    static constexpr std::array<std::string_view, 5> ChannelNames{"None", "CH 1", "CH 2", "CH 3", "CH 4"};
    // The delays in ms, themselves the values carried.
    static constexpr std::array<std::int32_t, 9> Delays{0, 5, 10, 15, 20, 25, 30, 35, 40};
    static constexpr std::array<std::string_view, 3> Lineups{"-18 dB", "-20 dB", "-24 dB"};
    static constexpr std::array<std::string_view, 5> VolumeBoosts{"None", "6 dB", "12 dB", "18 dB", "24 dB"};
    static constexpr std::array<std::string_view, 5> VolumeLimits{"0 dB", "-3 dB", "-6 dB", "-9 dB",
                                                                  "-12 dB"};
    static constexpr std::array<std::string_view, 6> MinVolumes{"Mute",   "-52 dB", "-46 dB",
                                                                "-40 dB", "-34 dB", "-28 dB"};
    static constexpr std::array<std::string_view, 6> SoloDims{"-6 dB",  "-12 dB", "-18 dB",
                                                              "-24 dB", "-30 dB", "Mute"};
    static constexpr std::array<std::string_view, 4> EqTypes{"Off", "Natural", "Normal", "Pop"};
    static constexpr std::array<std::string_view, 3> MeterModes{"Off", "Bar", "Colours"};
    static constexpr std::array<std::string_view, 8> PowerSaves{"Off",   "10 s",   "30 s",   "60 s",
                                                                "5 min", "15 min", "30 min", "60 min"};
    static constexpr std::array<std::string_view, 11> SpeakerGroups{"None", "1", "2", "3", "4", "5",
                                                                    "6",    "7", "8", "9", "10"};
    // The short minimum-solo list: CorlaB's, and the Corla's up to its old firmware.
    static constexpr std::array<std::string_view, 8> ShortMinSolos{"-24 dB", "-30 dB", "-36 dB", "-42 dB",
                                                                   "-48 dB", "-54 dB", "-58 dB", "Mute"};

    // dB per trim control index: 0.5 dB steps from -32.0 below index 64, 0.25 dB steps from 0.0.
    static constexpr std::array<double, 128> TrimPotLaw = []
    {
        std::array<double, 128> law{};
        for (std::size_t i = 0; i < law.size(); ++i)
            law[i] = i < 64 ? -32.0 + 0.5 * static_cast<double>(i) : 0.25 * static_cast<double>(i - 64);
        return law;
    }();

    // The input channel index 0-3 of the mixes CH 1 to CH 4; std::invalid_argument("Bad mix type")
    // for any other.
    static std::uint32_t MixToInput(MixType mixType)
    {
        const auto m = static_cast<std::uint32_t>(mixType);
        if (m < static_cast<std::uint32_t>(MixType::Ch1) || m > static_cast<std::uint32_t>(MixType::Ch4))
            throw std::invalid_argument("Bad mix type");
        return m - 1;
    }
};

} // namespace Devices::CorlaSpeakers
