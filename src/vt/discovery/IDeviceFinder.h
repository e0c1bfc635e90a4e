#pragma once
// A source of IPv4 addresses where a device may answer: the multicast DNS finder or the
// platform's DNS service discovery. The device detector asks each reported address who it is.
#include "vt/lib/Event.h"
#include "vt/lib/IRefreshable.h"

#include <cstdint>

namespace Vt::Discovery
{

class IDeviceFinder : public Lib::IRefreshable
{
public:
    // The address in network byte order (first octet in the lowest byte); raised on the
    // finder's own thread.
    using DeviceFoundEvent = Lib::Event<std::uint32_t>;

    ~IDeviceFinder() override = default;

    virtual const DeviceFoundEvent& OnDeviceFound() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Vt::Discovery
