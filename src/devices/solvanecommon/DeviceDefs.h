#pragma once
// Constants the mixer family shares: DC pins, front-input gain ranges (0.5 dB per index; line
// -20 to +20 dB, microphone -2 to +78 dB), pans, label and name lengths, and the converter
// filter choices. The gain tables are indexed by AnalogueInputMode (Reserved 0 .. Phantom 3).
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/DacFilter.h"

#include <array>
#include <cstdint>

namespace Devices::SolvaneCommon
{

struct DeviceDefs
{
    DeviceDefs() = delete;

    static constexpr std::uint32_t NumDcPins = 4;
    static constexpr std::uint32_t NumDcInputs = 4;
    static constexpr std::uint32_t NumDcOutputs = 4;
    static constexpr std::int32_t MinGainIndex = 0;
    static constexpr std::int32_t MaxGainIndex = 160;
    static constexpr std::int32_t MaxLineGainIndex = 80;
    static constexpr double MinLineGainDb = -20.0;
    static constexpr double MinMicGainDb = -2.0;
    static constexpr double MinPhantomGainDb = -2.0;
    static constexpr double GainStepDb = 0.5;
    static constexpr std::int32_t MinPan = -7;
    static constexpr std::int32_t CentrePan = 0;
    static constexpr std::int32_t MaxPan = 7;
    static constexpr std::uint32_t NumLabelChars = 14;
    static constexpr std::uint32_t NumChannelNameChars = 32;

    static constexpr std::array<std::int32_t, 4> minGainIndex{0, 0, 0, 0};
    static constexpr std::array<std::int32_t, 4> maxGainIndex{0, MaxLineGainIndex, MaxGainIndex,
                                                              MaxGainIndex};
    static constexpr std::array<double, 4> minGainDb{0.0, MinLineGainDb, MinMicGainDb, MinPhantomGainDb};

    // The connector pins of DC inputs 0 to 3, as the user reads them.
    static constexpr std::array<std::uint32_t, 4> dcInputPins{1, 2, 6, 7};

    // The converter filter choices offered, in this order.
    static constexpr std::array<Vt::Device::Types::AdcFilter, 4> AdcFilters{
        Vt::Device::Types::AdcFilter::Normal, Vt::Device::Types::AdcFilter::Short,
        Vt::Device::Types::AdcFilter::Slow, Vt::Device::Types::AdcFilter::SlowShort};
    static constexpr std::array<Vt::Device::Types::DacFilter, 5> DacFilters{
        Vt::Device::Types::DacFilter::Normal, Vt::Device::Types::DacFilter::Short,
        Vt::Device::Types::DacFilter::Slow, Vt::Device::Types::DacFilter::SlowShort,
        Vt::Device::Types::DacFilter::SuperSlow};
};

} // namespace Devices::SolvaneCommon
