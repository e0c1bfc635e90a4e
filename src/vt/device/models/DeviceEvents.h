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

// Whether the events carry the flag.
constexpr bool HasFlag(DeviceEvents events, DeviceEvents flag)
{
    return (static_cast<std::uint32_t>(events) & static_cast<std::uint32_t>(flag)) != 0;
}

} // namespace Vt::Device::Models
