#pragma once
#include <cstdint>

namespace Vt::Device::Models
{

enum class ConnectionState : std::uint32_t
{
    Disconnected = 0,
    Locked = 1, // another controller holds exclusive access
    BadPassword = 2,
    Connected = 3,
};

} // namespace Vt::Device::Models
