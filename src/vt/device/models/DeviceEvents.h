#pragma once
// What a device model tells its owner changed.
#include <cstdint>

namespace Vt::Device::Models
{

enum class DeviceEvents : std::uint32_t
{
    Connection = 1,
    Alive = 2,
    MulticastEp = 4,
};

} // namespace Vt::Device::Models
