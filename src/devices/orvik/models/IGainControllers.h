#pragma once
// What the Orvik's level controller set adds to the family's: the monitor whose headphone and
// line outputs the monitor strips show. UI thread.
#include <cstdint>

namespace Devices::Orvik::Models
{

class IGainControllers
{
public:
    virtual ~IGainControllers() = default;

    virtual void SetSelectedMonitor(std::int32_t monitor) = 0;
};

} // namespace Devices::Orvik::Models
