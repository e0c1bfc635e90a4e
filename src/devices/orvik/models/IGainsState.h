#pragma once
// What the Orvik's direct gains add to the family's: the monitor whose headphone and line
// output gains the monitor strips show. UI thread.
#include <cstdint>

namespace Devices::Orvik::Models
{

class IGainsState
{
public:
    virtual ~IGainsState() = default;

    virtual std::int32_t CurrentMonitor() const = 0;
    virtual void SetCurrentMonitor(std::int32_t monitor) = 0;
};

} // namespace Devices::Orvik::Models
