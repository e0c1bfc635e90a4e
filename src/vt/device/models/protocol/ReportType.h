#pragma once
// Report types of the framework; device modules number theirs from _end on.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

enum class ReportType : std::uint8_t
{
    Preset = 0, // current settings as preset data (legacy presets only)
    Device = 1, // the unit report
    ChannelNames = 2,
    InChannelNames = 2, // receive names; on legacy devices both lists
    Reserved = 3,
    OutChannelNames = 3,
    _end = 4,
};

} // namespace Vt::Device::Models::Protocol
