#pragma once
// Command ids of the framework. The id range tells the device the record size: 1..127 carry
// 4-byte records, 128..191 8-byte records, 192 and up a text field. Device modules continue
// each range from its _end member.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

enum class Command : std::uint8_t
{
    Srate = 1,
    ClockSource = 2,
    AdcSettings = 3,
    DacSettings = 4,
    _end4 = 5,
    RestoreDefaults = 128,
    _end8 = 129,
    ChannelName = 192,
    _endVar = 193,
};

} // namespace Vt::Device::Models::Protocol
