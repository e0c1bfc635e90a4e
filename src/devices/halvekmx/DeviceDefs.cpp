/*
 * Holds what sets the HalvekMx apart within its family: the names and meter positions of its
 * inputs, the inputs of its mixes and the names of its sources. The lookups turn an enum value
 * into an array position and answer unknown inputs with an empty name or meter 0. Tables gathers
 * them behind functions that take plain numbers, so its users need none of this device's enums.
 */
#include "devices/halvekmx/DeviceDefs.h"

#include <array>
#include <utility>

namespace Devices::HalvekMx
{

namespace
{

// A row's position is the input's MixerInput number, so rows must keep the enum's order: position
// 17 is "DIN19 Team 1" with meter 70. The second number is the input's first meter; a stereo pair
// takes two, so Game at 68 is followed by 70, while single inputs step by one. A row left out
// would still compile and leave a null name at the end, which GetName must not turn into a string.
constexpr std::array<std::pair<const char*, std::uint32_t>, 29> cInputs{{
    {"Mic", 0},
    {"Noise", 0},
    {"1 kHz", 0},
    {"750 Hz", 0},
    {"USB1", 2},
    {"USB2", 4},
    {"Toslink", 6},
    {"Aux In", 8},
    {"DIN1-2", 52},
    {"DIN3-4", 54},
    {"DIN5-6", 56},
    {"DIN7-8", 58},
    {"DIN9-10", 60},
    {"DIN11-12", 62},
    {"DIN13-14", 64},
    {"DIN15-16", 66},
    {"DIN17-18 Game", 68},
    {"DIN19 Team 1", 70},
    {"DIN20 Team 2", 71},
    {"DIN21 Team 3", 72},
    {"DIN22 Team 4", 73},
    {"DIN23 Team 5", 74},
    {"DIN24 Team 6", 75},
    {"DIN25 Coach", 76},
    {"DIN26 Referee", 77},
    {"DIN27 Extra 1", 78},
    {"DIN28 Extra 2", 79},
    {"DIN29-30 Extra 3", 80},
    {"DIN31-32 Extra 4", 82},
}};

using Input = Types::MixerInput;

constexpr std::uint8_t In(Input input)
{
    return static_cast<std::uint8_t>(input);
}

// The mix lists hold input numbers, not names or meters. They are static, so the spans given out
// over them stay valid.
constexpr std::array<std::uint8_t, 14> cTeamMix{
    In(Input::Usb2LR), In(Input::GameLR), In(Input::Team1),    In(Input::Team2),   In(Input::Team3),
    In(Input::Team4),  In(Input::Team5),  In(Input::Team6),    In(Input::Coach),   In(Input::Referee),
    In(Input::Extra1), In(Input::Extra2), In(Input::Extra3LR), In(Input::Extra4LR)};

constexpr std::array<std::uint8_t, 1> cToslinkMix{In(Input::ToslinkLR)};
constexpr std::array<std::uint8_t, 1> cAuxMix{In(Input::AuxLR)};
constexpr std::array<std::uint8_t, 1> cUsbMix{In(Input::Usb1LR)};
constexpr std::array<std::uint8_t, 5> cDanteMix{In(Input::GameLR), In(Input::Extra1), In(Input::Extra2),
                                                In(Input::Extra3LR), In(Input::Extra4LR)};

// Picks the game mix's inputs by source; the second argument has no effect on the result. Toslink,
// Aux In and USB have one stereo input each, Dante has five.
std::span<const std::uint8_t> GameMixInputs(std::uint8_t source, std::uint32_t)
{
    switch (static_cast<Types::GameSource>(source))
    {
    case Types::GameSource::Toslink:
        return cToslinkMix;
    case Types::GameSource::AuxIn:
        return cAuxMix;
    case Types::GameSource::Usb:
        return cUsbMix;
    case Types::GameSource::Dante:
        return cDanteMix;
    }
    // A number that is no known source ends here and gives an empty list.
    return {};
}

// Indexed by the GameSource number, so the texts must keep that enum's order.
constexpr std::array<const char*, 4> cGameSources{"Toslink", "Aux In", "USB", "Dante"};

// By HpSource.
constexpr std::array<const char*, 4> cHpSources{"HALVEK Mix", "Dante 29-30", "Dante 31-32", "Noise"};

} // namespace

std::string DeviceDefs::GetName(Types::MixerInput input)
{
    const auto i = static_cast<std::size_t>(input);
    return i < cInputs.size() ? cInputs[i].first : "";
}

// The 0 for an unknown input is also what the first four inputs hold, so a caller cannot tell the
// two apart.
std::uint32_t DeviceDefs::GetMeterIndex(Types::MixerInput input)
{
    const auto i = static_cast<std::size_t>(input);
    return i < cInputs.size() ? cInputs[i].second : 0;
}

// Reads the same InputPairings that Tables hands on, so both ways give the same pairing.
Vt::Device::Types::ChannelPairing DeviceDefs::GetPairing(Types::MixerInput input)
{
    return PairingOf(InputPairings, static_cast<std::uint32_t>(input));
}

std::string DeviceDefs::GetName(Types::GameSource source)
{
    return TextOf(cGameSources, static_cast<std::size_t>(source));
}

// The lambdas cast bytes to enums unchecked; the input lookups behind them do the range check. The
// inputs' second argument is ignored, so names and meters do not vary with it. Designated
// initializers must keep the order in which ModelTables declares its fields.
const HalvekFamily::Models::ModelTables DeviceDefs::Tables{
    .inputName = [](std::uint8_t input, std::uint32_t)
    { return GetName(static_cast<Types::MixerInput>(input)); },
    .inputMeter = [](std::uint8_t input, std::uint32_t)
    { return GetMeterIndex(static_cast<Types::MixerInput>(input)); },
    .gameSourceName = [](std::uint8_t source) { return GetName(static_cast<Types::GameSource>(source)); },
    .hpSourceName = [](std::uint8_t source) { return TextOf(cHpSources, source); },
    .inputPairings = InputPairings,
    .teamMixMeter = static_cast<std::uint32_t>(Types::Meter::TeamMix),
    .gameMixMeter = static_cast<std::uint32_t>(Types::Meter::GameMix),
    .hpMeter = static_cast<std::uint32_t>(Types::Meter::Hp),
    .teamMixInputs = [](std::uint32_t) { return std::span<const std::uint8_t>(cTeamMix); },
    .gameMixInputs = GameMixInputs,
    .locksEncodersApart = true,
};

} // namespace Devices::HalvekMx
