/*
 * Builds the fixed mono and stereo channel tables for inputs, buses and outputs, giving each row a
 * type, an id, a display name and its first meter. Each constructor fills its tables in a lambda
 * that runs at once, because the base class needs them as an argument. Rows adds to them in place,
 * Dante channels first and then the local ones. Row order and meter numbers are independent: Dante
 * rows come first though their meters start at 30 or 62.
 */
#include "devices/orvik/models/impl/ChannelInfos.h"

#include <string>

namespace Devices::Orvik::Models::Impl
{

using Vt::Device::Models::Impl::BusInfo;
using Vt::Device::Models::Impl::InputInfo;
using Vt::Device::Models::Impl::OutputInfo;
using Vt::Device::Types::BusType;
using Vt::Device::Types::ChannelPairing;
using Vt::Device::Types::InputType;
using Vt::Device::Types::OutputType;

namespace
{

constexpr std::int32_t cNumDante = 32;
// These two, like the literal meter numbers further down, equal the start indices in ProtocolDefs
// and have to change with them.
constexpr std::int32_t cDanteInMeters = 62;
constexpr std::int32_t cDanteOutMeters = 30;

std::string Number(std::int32_t n)
{
    return std::to_string(n);
}

// Takes the 1-based number of the pair's first channel, so 7 gives "7-8".
std::string Pair(std::int32_t first)
{
    return Number(first) + "-" + Number(first + 1);
}

std::string Letter(std::int32_t k)
{
    return std::string(1, static_cast<char>('A' + k));
}

// One kind of local channel: its rows, mono from the first channel, stereo by pair.
template <typename TInfo, typename TType> struct Rows
{
    using Entries = std::vector<std::unique_ptr<TInfo>>;

    // References to the caller's vectors, which must outlive this object; rows land there
    // directly.
    Entries& mono;
    Entries& stereo;

    void Mono(TType type, const std::string& typeName, const std::string& id, const std::string& name,
              std::int32_t meter)
    {
        mono.push_back(std::make_unique<TInfo>(type, ChannelPairing::Mono, typeName, id, name, meter));
    }
    void Stereo(TType type, const std::string& typeName, const std::string& id, const std::string& name,
                std::int32_t meter)
    {
        stereo.push_back(std::make_unique<TInfo>(type, ChannelPairing::Stereo, typeName, id, name, meter));
    }
    // Dante channels 1 to 32 and their 16 pairs, named after the device's channels.
    template <typename Name> void Dante(TType type, std::int32_t firstMeter, Name name)
    {
        for (std::int32_t c = 0; c < cNumDante; ++c)
            Mono(type, "Dante", Number(c + 1), name(c), firstMeter + c);
        // A pair takes the name and meter of its first channel: p = 3 has id "7-8", the name of
        // channel index 6 and meter firstMeter + 6.
        for (std::int32_t p = 0; p < cNumDante / 2; ++p)
            Stereo(type, "Dante", Pair(2 * p + 1), name(2 * p), firstMeter + 2 * p);
    }
    // `count` numbered channels "<word> <n>" from a meter on, and their pairs.
    void Numbered(TType type, const std::string& typeName, const std::string& word, std::int32_t count,
                  std::int32_t firstMeter)
    {
        for (std::int32_t k = 0; k < count; ++k)
            Mono(type, typeName, Number(k + 1), word + Number(k + 1), firstMeter + k);
        // With 6 channels from meter 16, p = 2 gives the pair "5-6" at meter 20. An odd count
        // would leave its last channel without a pair.
        for (std::int32_t p = 0; p < count / 2; ++p)
            Stereo(type, typeName, Pair(2 * p + 1), word + Pair(2 * p + 1), firstMeter + 2 * p);
    }
};

} // namespace

InputInfos::InputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                       SolvaneCommon::Models::IPairingsState& pairingsState)
    : ChannelInfos(danteNamesState, pairingsState, Follows::Inputs,
                   [&]
                   {
                       Tables t{{}, {}, 0, cNumDante};
                       Rows<InputInfo, InputType> r{t.mono, t.stereo};
                       // The callback counts channels from 0 and is used while the tables are
                       // being built, through the constructor's parameter since the base does not
                       // exist yet. A channel without a name gets an empty one.
                       r.Dante(InputType::Dante, cDanteInMeters,
                               [&](std::int32_t c) { return danteNamesState.GetInputName(c).value_or(""); });
                       for (std::int32_t k = 0; k < 3; ++k)
                           r.Mono(InputType::Mic, "Mic", Letter(k), "Mic input " + Letter(k), k);
                       for (std::int32_t k = 0; k < 3; ++k)
                           r.Mono(InputType::MicRaw, "MicRaw", Letter(k), "Raw mic input " + Letter(k),
                                  3 + k);
                       // The microphone pairs straddle the plain and the raw inputs.
                       r.Stereo(InputType::Mic, "Mic", "A-B", "Mic input A-B", 0);
                       // The six microphone meters pair up in order: 0 and 1 are A and B, 2 and 3
                       // are C and raw A, 4 and 5 are raw B and raw C. The middle pair is typed
                       // Mic after its first channel.
                       r.Stereo(InputType::Mic, "Mic", "C-A", "Mic input C-A", 2);
                       r.Stereo(InputType::MicRaw, "MicRaw", "B-C", "Raw mic input B-C", 4);
                       r.Numbered(InputType::Line, "Line", "Line input ", 6, 6);
                       r.Numbered(InputType::Aes3, "AES3", "AES3 input ", 2, 12);
                       r.Numbered(InputType::Fb, "FB", "Feedback input ", 2, 14);
                       return t;
                   }())
{
}

// Buses take the Dante output names and output meters, and follow the bus pairings.
BusInfos::BusInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                   SolvaneCommon::Models::IPairingsState& pairingsState)
    : ChannelInfos(danteNamesState, pairingsState, Follows::Buses,
                   [&]
                   {
                       Tables t{{}, {}, 0, cNumDante};
                       Rows<BusInfo, BusType> r{t.mono, t.stereo};
                       r.Dante(BusType::Dante, cDanteOutMeters,
                               [&](std::int32_t c) { return danteNamesState.GetOutputName(c).value_or(""); });
                       r.Numbered(BusType::Mix, "Mix", "Mix ", 6, 16);
                       r.Numbered(BusType::Line, "Line", "Line ", 6, 22);
                       r.Numbered(BusType::Aes3, "AES3", "AES3 ", 2, 28);
                       // The feedback buses have type Mix but the type name "FB", so the name is
                       // what tells them from the mixes. Their meters, 14 and 15, are the ones the
                       // feedback inputs use.
                       r.Numbered(BusType::Mix, "FB", "Feedback ", 2, 14);
                       return t;
                   }())
{
}

// Differs from the bus table in the names and type of the six monitor channels and in having no
// feedback rows, which leaves 46 mono rows and 23 pairs.
OutputInfos::OutputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                         SolvaneCommon::Models::IPairingsState& pairingsState)
    : ChannelInfos(danteNamesState, pairingsState, Follows::Buses,
                   [&]
                   {
                       Tables t{{}, {}, 0, cNumDante};
                       Rows<OutputInfo, OutputType> r{t.mono, t.stereo};
                       r.Dante(OutputType::Dante, cDanteOutMeters,
                               [&](std::int32_t c) { return danteNamesState.GetOutputName(c).value_or(""); });
                       r.Numbered(OutputType::Headphone, "Mon", "Monitor ", 6, 16);
                       r.Numbered(OutputType::Line, "Line", "Line ", 6, 22);
                       r.Numbered(OutputType::Aes3, "AES3", "AES3 ", 2, 28);
                       return t;
                   }())
{
}

} // namespace Devices::Orvik::Models::Impl
