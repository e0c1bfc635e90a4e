/*
 * Holds the Halvek's fixed input, source and mix tables and answers lookups in them by input or
 * source number and product id. The lookups choose between the 16- and 8-channel data on each
 * call, so no state is kept beyond the constants. Family code reaches them through one table of
 * function pointers, which passes plain bytes that are cast to the Halvek's enumerations here.
 * Numbers outside a table yield empty text, meter 0 or an empty input list instead of an error.
 */
#include "devices/halvek/DeviceDefs.h"

#include "vt/products/ProductIds.h"

#include <array>

namespace Devices::Halvek
{

namespace
{

// An empty name with meter 0 marks an input the unit lacks. Meter 0 alone does not show this, as
// the Mic has it too.
struct InputRow
{
    const char* name16;
    std::uint32_t meter16;
    const char* name8;
    std::uint32_t meter8;
};

// The row position is the MixerInput value, so rows must keep the enumeration's order: Coach is 16
// and finds "DIN9 Coach" with meter 48, or "Coach" with 38. A row left out would still compile,
// shifting the later inputs and leaving null names at the end.
constexpr std::array<InputRow, 22> cInputs{{
    {"Mic", 0, "Mic", 0},
    {"", 0, "", 0},
    {"USB", 2, "USB", 2},
    {"Toslink", 4, "Toslink", 4},
    {"Aux In", 6, "Aux In", 6},
    {"SDI 1-2", 8, "SDI 1-2", 8},
    {"SDI 3-4", 10, "SDI 3-4", 10},
    {"SDI 5-6", 12, "SDI 5-6", 12},
    {"SDI 7-8", 14, "SDI 7-8", 14},
    {"DIN1-2 Game", 40, "Game", 32},
    {"DIN3 Team 1", 42, "Team 1", 34},
    {"DIN4 Team 2", 43, "Team 2", 35},
    {"DIN5 Team 3", 44, "Team 3", 36},
    {"DIN6 Team 4", 45, "Team 4", 37},
    {"DIN7 Team 5", 46, "", 0},
    {"DIN8 Team 6", 47, "", 0},
    {"DIN9 Coach", 48, "Coach", 38},
    {"DIN10 Referee", 49, "Referee", 39},
    {"DIN11 Extra 1", 50, "", 0},
    {"DIN12 Extra 2", 51, "", 0},
    {"DIN13-14 Extra 3", 52, "", 0},
    {"DIN15-16 Extra 4", 54, "", 0},
}};

using Input = Types::MixerInput;

constexpr std::uint8_t In(Input input)
{
    return static_cast<std::uint8_t>(input);
}

constexpr std::array<std::uint8_t, 13> cTeamMix16{
    In(Input::GameLR), In(Input::Team1),    In(Input::Team2),   In(Input::Team3),   In(Input::Team4),
    In(Input::Team5),  In(Input::Team6),    In(Input::Coach),   In(Input::Referee), In(Input::Extra1),
    In(Input::Extra2), In(Input::Extra3LR), In(Input::Extra4LR)};
// Without Team5, Team6 and the extras, whose 8-channel names are empty.
constexpr std::array<std::uint8_t, 7> cTeamMix8{In(Input::GameLR), In(Input::Team1), In(Input::Team2),
                                                In(Input::Team3),  In(Input::Team4), In(Input::Coach),
                                                In(Input::Referee)};

// A stereo pair is one mixer input, so a single entry covers left and right.
constexpr std::array<std::uint8_t, 1> cToslinkMix{In(Input::ToslinkLR)};
constexpr std::array<std::uint8_t, 1> cAuxMix{In(Input::AuxLR)};
constexpr std::array<std::uint8_t, 1> cUsbMix{In(Input::UsbLR)};
constexpr std::array<std::uint8_t, 1> cSdiMix{In(Input::Sdi12)};
// The extra inputs only where the unit has them (product 111).
constexpr std::array<std::uint8_t, 5> cDanteMix16{In(Input::GameLR), In(Input::Extra1), In(Input::Extra2),
                                                  In(Input::Extra3LR), In(Input::Extra4LR)};
constexpr std::array<std::uint8_t, 1> cDanteMix8{In(Input::GameLR)};

bool IsHalvek16(std::uint32_t productId)
{
    return productId == Vt::Products::ProductIds::Halvek16;
}

// The span views a constant array of static lifetime, so a caller may keep it.
std::span<const std::uint8_t> TeamMixInputs(std::uint32_t productId)
{
    if (IsHalvek16(productId))
        return cTeamMix16;
    return cTeamMix8;
}

// A source above 4 matches no case and gives an empty span. The product matters only for Dante.
std::span<const std::uint8_t> GameMixInputs(std::uint8_t source, std::uint32_t productId)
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
        if (IsHalvek16(productId))
            return cDanteMix16;
        return cDanteMix8;
    case Types::GameSource::Sdi:
        return cSdiMix;
    }
    return {};
}

// In GameSource order: Dante is 3 and takes the fourth text.
constexpr std::array<const char*, 5> cGameSources{"Toslink", "Aux In", "USB", "Dante", "SDI In"};

// Null from 22 on, so callers must test the result before reading it.
const InputRow* Row(Types::MixerInput input)
{
    const auto i = static_cast<std::size_t>(input);
    return i < cInputs.size() ? &cInputs[i] : nullptr;
}

// By HpSource.
constexpr std::array<const char*, 4> cHpSources{"HALVEK Mix", "Dante 13-14", "Dante 15-16", "Noise"};

} // namespace

std::string DeviceDefs::GetName(Types::MixerInput input, std::uint32_t productId)
{
    const auto* row = Row(input);
    if (!row)
        return {};
    return productId == Vt::Products::ProductIds::Halvek16 ? row->name16 : row->name8;
}

std::uint32_t DeviceDefs::GetMeterIndex(Types::MixerInput input, std::uint32_t productId)
{
    const auto* row = Row(input);
    if (!row)
        return 0;
    return productId == Vt::Products::ProductIds::Halvek16 ? row->meter16 : row->meter8;
}

// Input 9 has its bit set and is Stereo, input 10 is Mono. The range is not checked as in Row: the
// bit number wraps at 32, so 34 would read as input 2.
Vt::Device::Types::ChannelPairing DeviceDefs::GetPairing(Types::MixerInput input)
{
    return PairingOf(InputPairings, static_cast<std::uint32_t>(input));
}

std::string DeviceDefs::GetName(Types::GameSource source)
{
    return TextOf(cGameSources, static_cast<std::size_t>(source));
}

// The argument's enumeration type picks the GetName overload, so the casts in the lambdas decide
// whether an input or a game source is named.
const HalvekFamily::Models::ModelTables DeviceDefs::Tables{
    .inputName = [](std::uint8_t input, std::uint32_t productId)
    { return GetName(static_cast<Types::MixerInput>(input), productId); },
    .inputMeter = [](std::uint8_t input, std::uint32_t productId)
    { return GetMeterIndex(static_cast<Types::MixerInput>(input), productId); },
    .gameSourceName = [](std::uint8_t source) { return GetName(static_cast<Types::GameSource>(source)); },
    .hpSourceName = [](std::uint8_t source) { return TextOf(cHpSources, source); },
    .inputPairings = InputPairings,
    // The same on the 16- and the 8-channel units.
    .teamMixMeter = static_cast<std::uint32_t>(Types::MeterHalvek16::TeamMix),
    .gameMixMeter = static_cast<std::uint32_t>(Types::MeterHalvek16::GameMix),
    .hpMeter = static_cast<std::uint32_t>(Types::MeterHalvek16::Hp),
    .teamMixInputs = TeamMixInputs,
    .gameMixInputs = GameMixInputs,
    .locksEncodersApart = false,
};

} // namespace Devices::Halvek
