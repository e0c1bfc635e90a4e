#pragma once
// Settings parts and meters of the input units as the protocol numbers them.
#include <cstdint>

namespace Devices::TarnInputs::Models
{

// The restore-defaults bit of the channel settings (after the framework's Device 1 and
// ChannelNames 2).
struct SettingsPart
{
    static constexpr std::uint32_t Channels = 4;
};

struct ProtocolDefs
{
    // The meters are those of the Dante transmit channels, from index 0; there are no receive
    // channel meters.
    static constexpr std::uint32_t FirstOutMeterIndex = 0;
    static constexpr std::uint32_t FirstInMeterIndex = 0xFFFFFFFFu;
};

} // namespace Devices::TarnInputs::Models
