#pragma once
// What the Orvik's mute controller set adds to the family's: the monitor whose headphone and
// line outputs the monitor strips show. UI thread.
#include <cstdint>

namespace Devices::Orvik::Models
{

class IMuteControllers
{
public:
    virtual ~IMuteControllers() = default;

    virtual void SetSelectedMonitor(std::int32_t monitor) = 0;
};

} // namespace Devices::Orvik::Models
