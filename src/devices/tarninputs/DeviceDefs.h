#pragma once
// The gain ranges and converter filters that TarnA, TarnB and TarnC share. A gain index g in
// mode m means minGainDb[m] + 3 g dB: line -9 to +9 dB in 7 steps, microphone and phantom +10
// to +61 dB in 18 steps. The tables are indexed by AnalogueInputMode (Reserved 0 .. Phantom 3).
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/AnalogueInputMode.h"

#include <array>
#include <cstdint>

namespace Devices::TarnInputs
{

struct DeviceDefs
{
    DeviceDefs() = delete;

    static constexpr std::uint32_t NumDanteInputs = 0;
    static constexpr std::uint32_t MinGainIndex = 0;
    static constexpr std::uint32_t MaxGainIndex = 17;
    static constexpr std::uint32_t MaxLineGainIndex = 6;
    static constexpr double GainStepDb = 3.0;
    static constexpr double MinLineGainDb = -9.0;
    static constexpr double MinMicGainDb = 10.0;
    static constexpr double MinPhantomGainDb = 10.0;

    static constexpr std::array<std::uint32_t, 4> minGainIndex{0, 0, 0, 0};
    static constexpr std::array<std::uint32_t, 4> maxGainIndex{0, MaxLineGainIndex, MaxGainIndex,
                                                               MaxGainIndex};
    static constexpr std::array<double, 4> minGainDb{0.0, MinLineGainDb, MinMicGainDb, MinPhantomGainDb};

    // The ADC filter choices the units offer, in this order.
    static constexpr std::array<Vt::Device::Types::AdcFilter, 4> AdcFilters{
        Vt::Device::Types::AdcFilter::Normal, Vt::Device::Types::AdcFilter::Short,
        Vt::Device::Types::AdcFilter::Slow, Vt::Device::Types::AdcFilter::SlowShort};

    // Line, Mic or Phantom; Reserved (0) and anything the two wire bits cannot hold are not.
    static constexpr bool IsValidMode(std::int32_t mode) { return mode >= 1 && mode <= 3; }

    // The highest gain index of a mode; 0 for a mode that is not valid.
    static constexpr std::uint32_t MaxGainIndexOf(Vt::Device::Types::AnalogueInputMode mode)
    {
        const auto m = static_cast<std::int32_t>(mode);
        return IsValidMode(m) ? maxGainIndex[static_cast<std::size_t>(m)] : 0;
    }
};

} // namespace Devices::TarnInputs
