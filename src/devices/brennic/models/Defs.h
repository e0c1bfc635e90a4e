#pragma once
// Brennic's internal mixer: a gain location is input + 10 x bus; the headphone volume and pan
// have locations of their own past the mixer gains. No command of this program carries a
// location.
#include <cstdint>

namespace Devices::Brennic::Models
{

enum class MixerInput : std::int32_t
{
    Mic = 0,
    Chime = 1,
    TalkRx1 = 2,
    TalkRx2 = 3,
    TalkRx3 = 4,
    TalkRx4 = 5,
    AuxRx1 = 6,
    AuxRx2 = 7,
    AuxRx3 = 8,
    AuxRx4 = 9,
    _numInputs = 10,
    _first = 0,
};

enum class MixerOutput : std::int32_t
{
    TalkTx1 = 0,
    TalkTx2 = 1,
    TalkTx3 = 2,
    TalkTx4 = 3,
    HpL = 4,
    HpR = 5,
    LazyMic = 6,
    TestTone = 7,
    _numOutputs = 8,
    _first = 0,
};

struct Defs
{
    Defs() = delete;

    static constexpr std::int32_t cNumMixerInputs = 10;
    static constexpr std::int32_t cNumMixerOutputs = 8;
    static constexpr std::int32_t cNumMixerGainLocations = 80;
    static constexpr std::int32_t cHpVolumeLocation = 80;
    static constexpr std::int32_t cHpPanLocation = 81;
    static constexpr std::int32_t cNumGainLocations = 82;

    static constexpr std::int32_t ToLocation(std::int32_t input, std::int32_t bus)
    {
        return input + cNumMixerInputs * bus;
    }
    static constexpr std::int32_t ToBus(std::int32_t location) { return location / cNumMixerInputs; }
    static constexpr std::int32_t ToInput(std::int32_t location) { return location % cNumMixerInputs; }
};

} // namespace Devices::Brennic::Models
