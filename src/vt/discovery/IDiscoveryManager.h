#pragma once

namespace Vt::Discovery {

// Runs discovery while a page shows the device list.
class IDiscoveryManager
{
public:
    virtual ~IDiscoveryManager() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Vt::Discovery
