/*
 * Builds the fixed tables that describe the mixer inputs, one mono entry per input and one stereo
 * slot per pair. Position is meaning: mono entry k is input k, and stereo slot p covers inputs 2p
 * and 2p + 1, so entries must be added in input order. The tables are made once, in the
 * constructor, and handed to the ChannelInfos base together with the names and pairings states.
 */
#include "devices/solvane/models/impl/InputInfos.h"

#include <string>

namespace Devices::Solvane::Models::Impl
{

using Vt::Device::Models::Impl::InputInfo;
using Vt::Device::Types::ChannelPairing;
using Vt::Device::Types::InputType;

namespace
{

std::unique_ptr<InputInfo> MakeMono(InputType type, const char* typeName, std::string id, std::string name,
                                    std::int32_t meterIndex)
{
    return std::make_unique<InputInfo>(type, ChannelPairing::Mono, typeName, std::move(id), std::move(name),
                                       meterIndex);
}

std::unique_ptr<InputInfo> MakeStereo(InputType type, const char* typeName, std::string id, std::string name,
                                      std::int32_t meterIndex)
{
    return std::make_unique<InputInfo>(type, ChannelPairing::Stereo, typeName, std::move(id), std::move(name),
                                       meterIndex);
}

} // namespace

// MakeTables is static because it runs while the base's arguments are being made, before this
// object has any usable part; it therefore reads the names from its parameter.
InputInfos::InputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                       SolvaneCommon::Models::IPairingsState& pairingsState)
    : ChannelInfos(danteNamesState, pairingsState, Follows::Inputs, MakeTables(danteNamesState))
{
}

InputInfos::Tables InputInfos::MakeTables(const Vt::Device::Models::IDanteChannelNamesState& danteNamesState)
{
    Tables t{{}, {}, 11, 32};
    // A channel without a name gets an empty one.
    const auto dante = [&](std::int32_t index) { return danteNamesState.GetInputName(index).value_or(""); };
    for (int k = 0; k < 2; ++k)
        t.mono.push_back(MakeMono(InputType::Aes3, cAes3, std::to_string(k + 1),
                                  std::string(cAes3) + " input " + std::to_string(k + 1), -1));
    for (int k = 0; k < 5; ++k)
        t.mono.push_back(MakeMono(InputType::Line, cLine, std::to_string(k + 1),
                                  std::string(cLine) + " input " + std::to_string(k + 1), -1));
    // Aux shares InputType::Line and the id 1 with Line input 1; only the type name tells the two
    // apart.
    t.mono.push_back(MakeMono(InputType::Line, cAux, "1", "Aux input", -1));
    for (int k = 0; k < 3; ++k)
    {
        const std::string letter(1, static_cast<char>('A' + k));
        t.mono.push_back(
            MakeMono(InputType::Mic, cMic, letter, std::string(cMicLine) + " input " + letter, k));
    }
    for (int k = 11; k < 32; ++k)
        t.mono.push_back(MakeMono(InputType::Dante, cDante, std::to_string(k + 1), dante(k), k + 33));

    t.stereo.push_back(MakeStereo(InputType::Aes3, cAes3, "1-2", "AES3 input 1-2", -1));
    t.stereo.push_back(MakeStereo(InputType::Line, cLine, "1-2", "Line input 1-2", -1));
    t.stereo.push_back(MakeStereo(InputType::Line, cLine, "3-4", "Line input 3-4", -1));
    // The null keeps the later pairs in their slots: without it Mic/Line A-B, inputs 8 and 9,
    // would move from slot 4 to slot 3.
    t.stereo.push_back(nullptr);
    t.stereo.push_back(MakeStereo(InputType::Mic, cMic, "A-B", "Mic/Line input A-B", 0));
    t.stereo.push_back(nullptr);
    // The ids count from 1 and the name is that of the pair's first channel: p = 6 covers inputs
    // 12 and 13, has the id 13-14 and takes the name of input 12.
    for (int p = 6; p < 16; ++p)
        t.stereo.push_back(MakeStereo(InputType::Dante, cDante,
                                      std::to_string(2 * p + 1) + "-" + std::to_string(2 * p + 2),
                                      dante(2 * p), 2 * p + 44));
    return t;
}

} // namespace Devices::Solvane::Models::Impl
