#pragma once
#include "vt/lib/IRefreshable.h"

namespace Vt::Discovery
{

// Runs discovery while a page shows the device list; Refresh drives its periodic work.
class IDiscoveryManager : public Lib::IRefreshable
{
public:
    ~IDiscoveryManager() override = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Vt::Discovery
