#pragma once
// The Orvik: three commentator voices (A, B, C) of eight mix controls each (a pot with its
// button), a 48 x 48 matrix mixer with input and output gains, three monitors, 32 Dante receive
// and transmit channels and four DC pins. Gain locations: the 2304 matrix nodes (bus x 48 +
// input), the 48 input gains (2304 ..), the 48 output gains (2352 ..; outputs 32 + 2m and
// 38 + 2m are monitor m's headphone and line outputs). A volume index is 0.5 dB a step from
// -63.5 dB (index 0, shown as minus infinity); 127 is 0 dB and 151 +12 dB.
#include "devices/solvanecommon/DeviceDefs.h"
#include "vt/common/IndexFormatter.h"
#include "vt/common/LinearFormatter.h"
#include "vt/common/PotParams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Devices::Orvik
{

struct DeviceDefs : SolvaneCommon::DeviceDefs
{
    static constexpr std::uint32_t NumVoices = 3;
    static constexpr std::uint32_t NumMixControlsPerVoice = 8;
    static constexpr std::uint32_t NumMixControls = 24;
    static constexpr std::uint32_t NumPots = 24;
    static constexpr std::uint32_t NumButtons = 24;
    static constexpr std::uint32_t NumDanteInputs = 32;
    static constexpr std::uint32_t NumDanteOutputs = 32;
    static constexpr std::uint32_t NumMixerInputs = 48;
    static constexpr std::uint32_t NumMixerBuses = 48;
    static constexpr std::uint32_t NumOutputs = 46;
    static constexpr std::uint32_t NumInputGains = 48;
    static constexpr std::uint32_t NumOutputGains = 46;
    static constexpr std::uint32_t NumAes3Inputs = 2;
    static constexpr std::uint32_t NumLineInputs = 6;
    static constexpr std::uint32_t NumMicInputs = 3;
    static constexpr std::uint32_t NumLocalInputs = 11;
    static constexpr std::uint32_t NumMixBuses = 6;
    static constexpr std::uint32_t NumMonBuses = 6;
    static constexpr std::uint32_t NumFbBuses = 2;
    static constexpr std::uint32_t NumLineOutputs = 6;
    static constexpr std::uint32_t NumAes3Outputs = 2;
    static constexpr std::uint32_t NumHeadphones = 3;
    static constexpr std::uint32_t NumHeadphoneOutputs = 6;
    static constexpr std::uint32_t NumLocalOutputs = 14;
    static constexpr std::uint32_t NumMixerLocations = 2304;
    static constexpr std::uint32_t NumGainLocations = 2400;
    static constexpr std::uint32_t FirstInputLocation = 2304;
    static constexpr std::uint32_t FirstOutputLocation = 2352;
    static constexpr std::uint32_t HpOutOffset = 32;
    static constexpr std::uint32_t LineOutOffset = 38;
    static constexpr std::uint32_t FirstHpOutLocation = 2384;
    static constexpr std::uint32_t FirstLineOutLocation = 2390;
    static constexpr std::uint32_t MaxAssignmentsPerControl = 32;
    static constexpr std::uint32_t MaxAssignmentsPerPot = 32;
    static constexpr std::uint32_t MaxAssignmentsPerButton = 32;
    static constexpr std::uint32_t NumDanteMeterChannels = 64;
    static constexpr std::uint32_t NumMicMeterChannels = 3;
    static constexpr std::uint32_t NumDspMeterChannels = 30;
    static constexpr std::uint32_t NumMeterChannels = 94;
    static constexpr std::uint32_t NumMonitors = 3;
    static constexpr std::int32_t MinVolume = 0;
    static constexpr std::int32_t Volume0dB = 127;
    static constexpr std::int32_t MaxVolume = 151;
    static constexpr double VolumeStepDb = 0.5;
    static constexpr double MinVolumeDb = -63.5;

    // "A1" .. "A8", "B1" .. "B8", "C1" .. "C8", by control index.
    static const std::vector<std::string>& MixControlIndexToLabel();
    // The volume formatter (0 as minus infinity, "F1") and the pan formatter (-7 to 7).
    static const std::shared_ptr<const Vt::Common::PotParams>& PotParams();

    static constexpr std::uint32_t ToControlIndex(std::uint32_t voice, std::uint32_t mixControl)
    {
        return voice * NumMixControlsPerVoice + mixControl;
    }
};

inline const std::vector<std::string>& DeviceDefs::MixControlIndexToLabel()
{
    static const std::vector<std::string> labels = []
    {
        std::vector<std::string> l;
        for (std::uint32_t k = 0; k < NumMixControls; ++k)
            l.push_back(std::string(1, static_cast<char>('A' + k / NumMixControlsPerVoice)) +
                        std::to_string(k % NumMixControlsPerVoice + 1));
        return l;
    }();
    return labels;
}

inline const std::shared_ptr<const Vt::Common::PotParams>& DeviceDefs::PotParams()
{
    static const std::shared_ptr<const Vt::Common::PotParams> params =
        std::make_shared<Vt::Common::PotParams>(
            std::make_shared<Vt::Common::LinearFormatter>(MinVolume, MaxVolume, VolumeStepDb, MinVolumeDb,
                                                          true, "F1"),
            std::make_shared<Vt::Common::IndexFormatter>(MinPan, MaxPan, 0, "D"));
    return params;
}

} // namespace Devices::Orvik
