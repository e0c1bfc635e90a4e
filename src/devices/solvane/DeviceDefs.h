/*
 * Holds the numbers, scales and label tables for the Solvane, with the arithmetic that converts
 * between its numberings. Counts and offsets are written out as literals, so those that depend on
 * each other have to change together. A control number runs through voice 0's nine clusters, then
 * voice 1's and voice 2's, and the label lists use that same order. The label lists and pot
 * formatters are built on first use and then handed out by const reference for the rest of the
 * run.
 */
#pragma once
// The Solvane: three commentator voices (A, B, C) of nine control clusters each (a pot with its
// push button), eleven local inputs and thirteen local outputs, 32 Dante receive and transmit
// channels, a 32 x 32 matrix mixer, an alerter and four DC pins. Gain locations: the 1024
// matrix nodes, then the 11 input trims (1024 ..), then the 13 output levels (1035 .. 1047).
#include "devices/solvanecommon/DeviceDefs.h"
#include "vt/common/IndexFormatter.h"
#include "vt/common/PotParams.h"
#include "vt/common/TableFormatter.h"
#include "vt/lib/NumberFormat.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Devices::Solvane
{

struct DeviceDefs : SolvaneCommon::DeviceDefs
{
    static constexpr std::uint32_t NumVoices = 3;
    static constexpr std::uint32_t NumMixControlsPerVoice = 9;
    // 3 voices x 9 clusters; the pot and button counts and the alert receiver and sender limits
    // equal this.
    static constexpr std::uint32_t NumMixControls = 27;
    static constexpr std::uint32_t NumPots = 27;
    static constexpr std::uint32_t NumButtons = 27;
    static constexpr std::uint32_t NumMixerInputs = 32;
    static constexpr std::uint32_t NumMixerBuses = 32;
    static constexpr std::uint32_t NumMixerLocations = 1024;
    static constexpr std::uint32_t NumAes3Inputs = 2;
    static constexpr std::uint32_t NumLineInputs = 5;
    static constexpr std::uint32_t NumAuxInputs = 1;
    static constexpr std::uint32_t NumMicInputs = 3;
    // 2 AES3 + 5 line + 1 aux + 3 mic inputs. Counted from 0 they take 0 to 10, which is why
    // FirstDanteMixerIn is 11.
    static constexpr std::uint32_t NumLocalInputs = 11;
    static constexpr std::uint32_t FirstDanteMixerIn = 11;
    static constexpr std::uint32_t NumAes3Outputs = 2;
    static constexpr std::uint32_t NumHeadphones = 3;
    static constexpr std::uint32_t NumHeadphoneOutputs = 6;
    static constexpr std::uint32_t NumLineOutputs = 5;
    // 2 AES3 + 6 headphone + 5 line outputs; each of the three headphones counts twice.
    static constexpr std::uint32_t NumLocalOutputs = 13;
    static constexpr std::uint32_t FirstDanteMixerOut = 13;
    static constexpr std::uint32_t NumDanteInputs = 32;
    static constexpr std::uint32_t NumDanteOutputs = 32;
    static constexpr std::uint32_t FirstInputLocation = 1024;
    static constexpr std::uint32_t FirstOutputLocation = 1035;
    // One past the last location: 1024 nodes + 11 inputs + 13 outputs = 1048, so 1047 is the
    // highest valid one.
    static constexpr std::uint32_t NumGainLocations = 1048;
    // 11 local + 32 Dante; the output count below is 13 + 32 = 45.
    static constexpr std::uint32_t NumInChannels = 43;
    static constexpr std::uint32_t NumOutChannels = 45;
    static constexpr std::uint32_t NumDspMeterChannels = 10;
    static constexpr std::uint32_t NumReservedMeterChannels = 2;
    static constexpr std::uint32_t NumDanteMeterChannels = 64;
    // 10 DSP + 2 reserved + 64 Dante channels, where 64 equals the 32 Dante inputs plus the 32
    // outputs.
    static constexpr std::uint32_t NumMeterChannels = 76;
    static constexpr std::uint32_t MaxAlertReceivers = 27;
    static constexpr std::uint32_t MaxAlertSenders = 27;
    static constexpr std::uint32_t MaxAlertReceiveChannels = 32;
    static constexpr std::uint32_t MaxAlertSendChannels = 32;
    static constexpr std::int32_t MinVolume = 0;
    // Last index of the 30-entry dB tables below, so a change in their length needs a new limit.
    static constexpr std::int32_t MaxVolume = 29;
    static constexpr std::int32_t MinChimeVolumeIndex = 0;
    static constexpr std::int32_t MaxChimeVolumeIndex = 19;
    static constexpr double MinChimeVolumeDb = -38.0;
    static constexpr std::int32_t MaxCompressorType = 2;
    // No location: what ToLocalOutputLocation gives beyond the outputs.
    static constexpr std::uint32_t cNoLocation = 0xFFFFFFFFu;

    // dB per volume index, output scale: off, -40, -34, -30, -28, -26, -24, -22, then -21 .. 0.
    static constexpr std::array<double, 30> OutVolumeToDb{-144, -40, -34, -30, -28, -26, -24, -22, -21, -20,
                                                          -19,  -18, -17, -16, -15, -14, -13, -12, -11, -10,
                                                          -9,   -8,  -7,  -6,  -5,  -4,  -3,  -2,  -1,  0};
    // dB per volume index, mix scale: off, -18, -13, -9, -7, -5, -3, -1, 0, then 1 .. 21.
    static constexpr std::array<double, 30> MixVolumeToDb{-144, -18, -13, -9, -7, -5, -3, -1, 0,  1,
                                                          2,    3,   4,   5,  6,  7,  8,  9,  10, 11,
                                                          12,   13,  14,  15, 16, 17, 18, 19, 20, 21};

    // "A1" .. "A9", "B1" .. "B9", "C1" .. "C9".
    static const std::vector<std::string>& MixControlIndexToLabel();
    // Nine per voice: the eight shared ones, then the voice's own commentator.
    static const std::vector<std::string>& DefaultLabels();
    static constexpr std::array<std::string_view, 3> CompressorTypes{"Minimal", "Light", "Normal"};

    // The pot and pan formatters of a pot on the output and on the mix scale.
    static const std::shared_ptr<const Vt::Common::PotParams>& OutPotParams();
    static const std::shared_ptr<const Vt::Common::PotParams>& MixPotParams();

    // Voice 2, cluster 4 gives 4 + 9 * 2 = 22; ToVoiceNum(22) = 2 and ToMixControlNum(22) = 4 undo
    // it. The result is unique only while mixControl stays below 9: voice 0 with 9 would equal
    // voice 1 with 0.
    static constexpr std::uint32_t ToControlNum(std::uint32_t voice, std::uint32_t mixControl)
    {
        return mixControl + NumMixControlsPerVoice * voice;
    }
    static constexpr std::uint32_t ToVoiceNum(std::uint32_t mixControlNum)
    {
        return mixControlNum / NumMixControlsPerVoice;
    }
    static constexpr std::uint32_t ToMixControlNum(std::uint32_t mixControlNum)
    {
        return mixControlNum % NumMixControlsPerVoice;
    }
    // Output 12 gives 1035 + 12 = 1047, the last location. Without the test, 13 would give 1048,
    // which is outside the gain range.
    static constexpr std::uint32_t ToLocalOutputLocation(std::uint32_t outputNum)
    {
        return outputNum < NumLocalOutputs ? FirstOutputLocation + outputNum : cNoLocation;
    }
    // "– ꝏ" (en dash, thin space, U+A74F) for 0, else "-40 dB" and so on. Throws
    // std::out_of_range beyond the table.
    static std::string OutVolumeToStringDb(std::int32_t volume);
};

namespace Detail
{

// Copies the dB table into the pot formatter's own vector, so the result doesn't refer to the
// array. The pan formatter is set up alike for both scales.
inline std::shared_ptr<const Vt::Common::PotParams> MakePotParams(const std::array<double, 30>& table)
{
    return std::make_shared<Vt::Common::PotParams>(
        std::make_shared<Vt::Common::TableFormatter>(std::vector<double>(table.begin(), table.end()), true,
                                                     "F1"),
        std::make_shared<Vt::Common::IndexFormatter>(SolvaneCommon::DeviceDefs::MinPan,
                                                     SolvaneCommon::DeviceDefs::MaxPan, 0, "D"));
}

} // namespace Detail

// The lambda fills the list once; C++ makes this first initialisation of a local static
// thread-safe.
inline const std::vector<std::string>& DeviceDefs::MixControlIndexToLabel()
{
    static const std::vector<std::string> labels = []
    {
        std::vector<std::string> l;
        // k = 13 gives voice 1 and cluster 4, hence 'B' and 4 + 1, the label "B5".
        for (std::uint32_t k = 0; k < NumMixControls; ++k)
            l.push_back(std::string(1, static_cast<char>('A' + ToVoiceNum(k))) +
                        std::to_string(ToMixControlNum(k) + 1));
        return l;
    }();
    return labels;
}

// The list has 27 entries, one per control number: each voice adds the eight shared labels and
// then its own, so entry 9 * 1 + 8 = 17 is "Comm B".
inline const std::vector<std::string>& DeviceDefs::DefaultLabels()
{
    static const std::vector<std::string> labels = []
    {
        const std::array<const char*, 8> shared{"Comm A", "Comm B", "Comm C",    "Aux",
                                                "TB 1",   "TB 2",   "Lazy TB 3", "Lazy TB 4"};
        const std::array<const char*, 3> own{"Comm A", "Comm B", "Comm C"};
        std::vector<std::string> l;
        for (std::uint32_t v = 0; v < NumVoices; ++v)
        {
            l.insert(l.end(), shared.begin(), shared.end());
            l.emplace_back(own[v]);
        }
        return l;
    }();
    return labels;
}

inline const std::shared_ptr<const Vt::Common::PotParams>& DeviceDefs::OutPotParams()
{
    static const auto params = Detail::MakePotParams(OutVolumeToDb);
    return params;
}

inline const std::shared_ptr<const Vt::Common::PotParams>& DeviceDefs::MixPotParams()
{
    static const auto params = Detail::MakePotParams(MixVolumeToDb);
    return params;
}

inline std::string DeviceDefs::OutVolumeToStringDb(std::int32_t volume)
{
    // The accepted range is 0 to 29; -1 and 30 both throw before the table is read.
    if (volume < 0 || static_cast<std::size_t>(volume) >= OutVolumeToDb.size())
        throw std::out_of_range("volume");
    // Index 0 means off, so its table entry of -144 is not shown as a level.
    if (volume == 0)
        return "\u2013\u2009\uA74F";
    return Vt::Lib::NumberFormat::Format(OutVolumeToDb[static_cast<std::size_t>(volume)], "") + " dB";
}

} // namespace Devices::Solvane
