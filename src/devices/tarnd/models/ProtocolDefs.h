#pragma once
// Settings parts and meters of the TarnD as the protocol numbers them.
#include <cstdint>

namespace Devices::TarnD::Models
{

// The restore-defaults bit of the channel settings (after the framework's Device 1 and
// ChannelNames 2).
struct SettingsPart
{
    static constexpr std::uint32_t Channels = 4;
};

// Meters 0-15 are the input levels of channels 0-15, meters 16-31 their output levels.
struct ProtocolDefs
{
    static constexpr std::uint32_t FirstInMeterIndex = 0;
    static constexpr std::uint32_t FirstOutMeterIndex = 16;
};

} // namespace Devices::TarnD::Models
