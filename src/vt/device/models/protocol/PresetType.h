#pragma once
// Part types of preset data; device modules number theirs from _end on.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

enum class PresetType : std::uint8_t
{
    Device = 0,       // audio settings: filters, sample rate and clock source choices
    ChannelNames = 1, // the Dante receive and transmit names
    _end = 2,
};

} // namespace Vt::Device::Models::Protocol
