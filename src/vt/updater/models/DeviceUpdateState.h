#pragma once
#include <cstdint>

namespace Vt::Updater::Models
{

// The outcome of one device's update (and, from the updater, of a whole run).
enum class DeviceUpdateState : std::uint32_t
{
    Idle = 0,
    Busy = 1,
    Failed = 2,
    Success = 3,
};

} // namespace Vt::Updater::Models
