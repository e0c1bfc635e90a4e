#pragma once
// Meter points and microphone flags as every compact unit numbers them.
#include <cstdint>

namespace Devices::CompactUnits::Models
{

struct ProtocolDefs
{
    ProtocolDefs() = delete;

    // Meter points 0-7 are the Dante outputs, 8-15 the Dante inputs, 16 the microphone.
    static constexpr std::uint32_t FirstOutMeterIndex = 0;
    static constexpr std::uint32_t FirstInMeterIndex = 8;
    static constexpr std::uint32_t MicMeterIndex = 16;
    static constexpr std::uint32_t NumMeterChannels = 17;

    // Bits of the Mic report's flags byte.
    static constexpr std::uint8_t CompressorMask = 1; // compressor slow
    static constexpr std::uint8_t PhantomMask = 2;
    static constexpr std::uint8_t GainLockMask = 4;
    static constexpr std::uint8_t PhantomLockMask = 8;
};

} // namespace Devices::CompactUnits::Models
