/*
 * Builds the fixed mono and stereo tables that describe the buses and passes them to the
 * ChannelInfos base, which is also given the names and pairings states. An entry's place in its
 * table is its bus number or pair number, so the order of the push_back calls matters.
 */
#include "devices/solvane/models/impl/BusInfos.h"

#include <string>

namespace Devices::Solvane::Models::Impl
{

using Vt::Device::Models::Impl::BusInfo;
using Vt::Device::Types::BusType;
using Vt::Device::Types::ChannelPairing;

namespace
{

std::unique_ptr<BusInfo> Make(ChannelPairing pairing, BusType type, const char* typeName, std::string id,
                              std::string name, std::int32_t meterIndex)
{
    return std::make_unique<BusInfo>(type, pairing, typeName, std::move(id), std::move(name), meterIndex);
}

} // namespace

BusInfos::BusInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                   SolvaneCommon::Models::IPairingsState& pairingsState)
    : ChannelInfos(danteNamesState, pairingsState, Follows::Buses, MakeTables(danteNamesState))
{
}

// Static because it runs while the base class is still being constructed, so no member may be used
// here. The names state must already be usable, since the Dante names are read at once.
BusInfos::Tables BusInfos::MakeTables(const Vt::Device::Models::IDanteChannelNamesState& danteNamesState)
{
    Tables t{{}, {}, 13, 32};
    // A channel without a name gets an empty one.
    const auto dante = [&](std::int32_t index) { return danteNamesState.GetOutputName(index).value_or(""); };
    constexpr auto mono = ChannelPairing::Mono;
    constexpr auto stereo = ChannelPairing::Stereo;
    for (int b = 0; b < 2; ++b)
        t.mono.push_back(Make(mono, BusType::Aes3, cAes3, std::to_string(b + 1),
                              std::string(cAes3) + " output " + std::to_string(b + 1), b + 3));
    for (int b = 2; b < 8; ++b)
    {
        // Two buses share a letter and the even one is left: bus 4 gives (4 - 2) / 2 = 1, so
        // "B-L", and bus 5 gives "B-R". The -1 stands where other buses have a meter index.
        const std::string letter(1, static_cast<char>('A' + (b - 2) / 2));
        const std::string side = b % 2 == 0 ? "L" : "R";
        t.mono.push_back(Make(mono, BusType::Headphone, cHp, letter + "-" + side,
                              "Headphone " + letter + " output " + side, -1));
    }
    for (int b = 8; b < 13; ++b)
        t.mono.push_back(Make(mono, BusType::Line, cLine, std::to_string(b - 7),
                              std::string(cLine) + " output " + std::to_string(b - 7), b - 3));
    for (int b = 13; b < 32; ++b)
        t.mono.push_back(Make(mono, BusType::Dante, cDante, std::to_string(b + 1), dante(b), b - 1));

    t.stereo.push_back(Make(stereo, BusType::Aes3, cAes3, "1-2", "AES3 output 1-2", 3));
    for (int p = 1; p < 4; ++p)
    {
        const std::string letter(1, static_cast<char>('A' + p - 1));
        t.stereo.push_back(Make(stereo, BusType::Headphone, cHp, letter, "Headphone output " + letter, -1));
    }
    t.stereo.push_back(Make(stereo, BusType::Line, cLine, "1-2", "Line output 1-2", 5));
    t.stereo.push_back(Make(stereo, BusType::Line, cLine, "3-4", "Line output 3-4", 7));
    // The empty entry holds the place of pair 6. Without it each Dante pair would move down by one
    // and describe the wrong buses.
    t.stereo.push_back(nullptr);
    // A pair takes the name of its left channel: pair 7 has the id "15-16" and the name of output
    // index 14.
    for (int p = 7; p < 16; ++p)
        t.stereo.push_back(Make(stereo, BusType::Dante, cDante,
                                std::to_string(2 * p + 1) + "-" + std::to_string(2 * p + 2), dante(2 * p),
                                2 * p));
    return t;
}

} // namespace Devices::Solvane::Models::Impl
