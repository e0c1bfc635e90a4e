#pragma once
// A slave's connection state as its row shows it.
#include <cstdint>

namespace Vt::GroupControl::Models
{

enum class SlaveDeviceState : std::uint32_t
{
    None = 0,         // no slave, or the slave is stopped
    Disconnected = 1, // the device model's connection state is Disconnected
    Connected = 2,    // connected, but not yet reported alive
    BadPassword = 3,  // the device refuses the slave's password (slaves carry none)
    Locked = 4,       // another controller holds exclusive access
    Alive = 5,        // connected and answering the polls
};

} // namespace Vt::GroupControl::Models
