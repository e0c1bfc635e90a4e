#pragma once
// Direction of a Dante channel: a receive (input) or a transmit (output) channel.
#include <cstdint>

namespace Vt::Device::Types
{

enum class IoDirection : std::uint8_t
{
    In = 0,
    Out = 1,
};

} // namespace Vt::Device::Types
