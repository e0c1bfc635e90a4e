#pragma once
// TarnD: sixteen analogue or AES3 inputs in eight pairs (pair p holds channels 2p and 2p + 1),
// sixteen Dante transmit and receive channels and 32 meters. A gain index g in mode m means
// minGainDb[m] + 3 g dB: line -9 to +9 dB in 7 steps, microphone and phantom +10 to +61 dB in
// 18 steps. The tables are indexed by AnalogueInputMode (Reserved 0 .. Phantom 3).
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/AnalogueInputMode.h"
#include "vt/device/types/DacFilter.h"

#include <array>
#include <cstdint>

namespace Devices::TarnD
{

struct DeviceDefs
{
    DeviceDefs() = delete;

    static constexpr std::uint32_t NumDanteInputs = 16;
    static constexpr std::uint32_t NumDanteOutputs = 16;
    static constexpr std::uint32_t NumChannels = 16;
    static constexpr std::uint32_t NumStereoPairs = 8;
    static constexpr std::uint32_t NumDanteMeterChannels = 32;
    static constexpr std::uint32_t NumMeterChannels = 32;
    static constexpr std::uint32_t MinGainIndex = 0;
    static constexpr std::uint32_t MaxGainIndex = 17;
    static constexpr std::uint32_t MaxLineGainIndex = 6;
    static constexpr double GainStepDb = 3.0;
    static constexpr double MinLineGainDb = -9.0;
    static constexpr double MinMicGainDb = 10.0;
    static constexpr double MinPhantomGainDb = 10.0;

    static constexpr std::array<std::int32_t, 4> minGainIndex{0, 0, 0, 0};
    static constexpr std::array<std::int32_t, 4> maxGainIndex{0, MaxLineGainIndex, MaxGainIndex,
                                                              MaxGainIndex};
    static constexpr std::array<double, 4> minGainDb{0.0, MinLineGainDb, MinMicGainDb, MinPhantomGainDb};

    // The converter filter choices the device offers, in this order.
    static constexpr std::array<Vt::Device::Types::AdcFilter, 4> AdcFilters{
        Vt::Device::Types::AdcFilter::Normal, Vt::Device::Types::AdcFilter::Short,
        Vt::Device::Types::AdcFilter::Slow, Vt::Device::Types::AdcFilter::SlowShort};
    static constexpr std::array<Vt::Device::Types::DacFilter, 5> DacFilters{
        Vt::Device::Types::DacFilter::Normal, Vt::Device::Types::DacFilter::Short,
        Vt::Device::Types::DacFilter::Slow, Vt::Device::Types::DacFilter::SlowShort,
        Vt::Device::Types::DacFilter::SuperSlow};

    // Line, Mic or Phantom; Reserved (0) and anything the two wire bits cannot hold are not.
    static constexpr bool IsValidMode(std::uint32_t mode) { return mode >= 1 && mode <= 3; }

    // The highest gain index of a mode; 0 for a mode that is not valid.
    static constexpr std::uint32_t MaxGainIndexOf(std::uint32_t mode)
    {
        return IsValidMode(mode) ? static_cast<std::uint32_t>(maxGainIndex[mode]) : 0;
    }
};

} // namespace Devices::TarnD
