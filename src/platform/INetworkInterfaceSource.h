#pragma once
// Where the interface list comes from: the machine (SystemInterfaceSource) or, in tests, a
// scripted list.
#include "platform/NetworkInterfaceInfo.h"

#include <functional>
#include <vector>

namespace Platform
{

class INetworkInterfaceSource
{
public:
    virtual ~INetworkInterfaceSource() = default;

    // Every interface of the machine now, in the platform's order.
    virtual std::vector<NetworkInterfaceInfo> Enumerate() = 0;

    // From now on calls onChange, on any thread, after a link or an IPv4 address changed.
    // A later call replaces the earlier callback; StopWatching ends the calls.
    virtual void Watch(std::function<void()> onChange) = 0;
    virtual void StopWatching() = 0;
};

} // namespace Platform
