#pragma once
// Bits of the restore-defaults command: which settings to restore. Device modules define
// further bits for their own settings.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

struct SettingsParts
{
    static constexpr std::uint32_t Device = 1; // sample rate, clock and filters
    static constexpr std::uint32_t ChannelNames = 2;
};

} // namespace Vt::Device::Models::Protocol
