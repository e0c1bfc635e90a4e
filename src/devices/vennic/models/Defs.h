#pragma once
// Vennic's internal mixer: a gain location is input + 9 x bus; the headphone volume and pan
// have locations of their own past the mixer gains (63 lies between and is not used). No
// command of this program carries a location.
#include <cstdint>

namespace Devices::Vennic::Models
{

enum class MixerInput : std::int32_t
{
    Mic = 0,
    CueRx1 = 1,
    CueRx2 = 2,
    CueRx3 = 3,
    CueRx4 = 4,
    AuxRx1 = 5,
    AuxRx2 = 6,
    BkgRxL = 7,
    BkgRxR = 8,
    _numInputs = 9,
    _first = 0,
};

enum class MixerOutput : std::int32_t
{
    Pgm = 0,
    LazyMic = 1,
    HpL = 2,
    HpR = 3,
    Tb1 = 4,
    Tb2 = 5,
    Tb3 = 6,
    _numOutputs = 7,
    _first = 0,
};

struct Defs
{
    Defs() = delete;

    static constexpr std::int32_t cNumMixerInputs = 9;
    static constexpr std::int32_t cNumMixerOutputs = 7;
    static constexpr std::int32_t cNumMixerGainLocations = 63;
    static constexpr std::int32_t cHpVolumeLocation = 64;
    static constexpr std::int32_t cHpPanLocation = 65;
    static constexpr std::int32_t cNumGainLocations = 66;

    static constexpr std::int32_t ToLocation(std::int32_t input, std::int32_t bus)
    {
        return input + cNumMixerInputs * bus;
    }
    static constexpr std::int32_t ToBus(std::int32_t location) { return location / cNumMixerInputs; }
    static constexpr std::int32_t ToInput(std::int32_t location) { return location % cNumMixerInputs; }
};

} // namespace Devices::Vennic::Models
