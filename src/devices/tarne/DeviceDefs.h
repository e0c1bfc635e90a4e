#pragma once
// TarnE: sixteen channels in eight stereo pairs (pair p holds channels 2p and 2p + 1), each pair
// fed from a line input or an AES3 receiver; an AES3 transmitter with its own clock source; one
// DAC output level; sixteen Dante receive and transmit channels and 32 meters.
#include "vt/device/types/DacFilter.h"

#include <array>
#include <cstdint>

namespace Devices::TarnE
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
    static constexpr std::uint32_t MaxDacAttenuationDb = 6;

    // The DAC filter choices the device offers, in this order.
    static constexpr std::array<Vt::Device::Types::DacFilter, 5> DacFilters{
        Vt::Device::Types::DacFilter::Normal, Vt::Device::Types::DacFilter::Short,
        Vt::Device::Types::DacFilter::Slow, Vt::Device::Types::DacFilter::SlowShort,
        Vt::Device::Types::DacFilter::SuperSlow};
};

// The DAC output level.
enum class DacLevel : std::uint32_t
{
    Plus18 = 0,
    Plus20 = 1,
    Plus24 = 2,
    _end = 3,
};

} // namespace Devices::TarnE
