#pragma once
// What the three compact units share: eight Dante channels each way, 17 meter points (the
// sixteen Dante channels and the microphone), the microphone gain (index i is -8 + i dB), the
// pot volumes (index i is -51.5 + 0.5 i dB, shown as a percentage) and pans, and the converter
// filter choices.
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/DacFilter.h"

#include <array>
#include <cstdint>

namespace Devices::CompactUnits
{

struct DeviceDefs
{
    DeviceDefs() = delete;

    static constexpr std::uint32_t NumDanteInputs = 8;
    static constexpr std::uint32_t NumDanteOutputs = 8;
    static constexpr std::uint32_t NumDanteMeterChannels = 16;
    static constexpr std::uint32_t NumMeterChannels = 17;
    static constexpr std::uint32_t NumMicGainSteps = 64;
    static constexpr std::uint32_t MaxMicGainIndex = NumMicGainSteps - 1;
    static constexpr double MinMicGainDb = -8.0;
    static constexpr double MicGainStepDb = 1.0;
    static constexpr std::uint32_t NumVolumeSteps = 128;
    static constexpr std::int32_t MinVolume = 0;
    static constexpr std::int32_t MaxVolume = 127;
    static constexpr double MinVolumeDb = -51.5;
    static constexpr double VolumeStepDb = 0.5;
    static constexpr std::int32_t MinPan = -7;
    static constexpr std::int32_t CentrePan = 0;
    static constexpr std::int32_t MaxPan = 7;

    // The converter filter choices every unit offers, in this order.
    static constexpr std::array<Vt::Device::Types::AdcFilter, 2> AdcFilters{
        Vt::Device::Types::AdcFilter::Normal, Vt::Device::Types::AdcFilter::Short};
    static constexpr std::array<Vt::Device::Types::DacFilter, 3> DacFilters{
        Vt::Device::Types::DacFilter::Normal, Vt::Device::Types::DacFilter::Short,
        Vt::Device::Types::DacFilter::Slow};
};

} // namespace Devices::CompactUnits
