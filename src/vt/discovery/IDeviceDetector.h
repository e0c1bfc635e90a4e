#pragma once
// Turns reported addresses into devices: asks each address for its information, keeps a table
// of the devices that answered, ages it on every refresh and reports detected and lost devices
// (both events on the UI thread). It also holds the static address list and the demo devices.
#include "vt/discovery/IDeviceFinder.h"
#include "vt/discovery/IDiscoveryInfo.h"
#include "vt/lib/Event.h"
#include "vt/lib/IRefreshable.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Vt::Discovery
{

class IDeviceDetector : public Lib::IRefreshable
{
public:
    // The entry is valid during the call only.
    using DeviceEvent = Lib::Event<const IDiscoveryInfo&>;

    // The largest number of static addresses the list file restores.
    static constexpr std::uint32_t cMaxStaticIps = 999;

    ~IDeviceDetector() override = default;

    virtual const DeviceEvent& OnDeviceDetected() const = 0;
    virtual const DeviceEvent& OnDeviceLost() const = 0;

    // The static addresses, ascending by their 32-bit value (network byte order).
    virtual std::set<std::uint32_t> StaticIpBes() const = 0;

    virtual bool FakeDevicesEnabled() const = 0;
    virtual void SetFakeDevicesEnabled(bool enable) = 0;

    // finder may be null (static addresses and demo devices only).
    virtual void Start(std::shared_ptr<IDeviceFinder> finder) = 0;
    virtual void Stop() = 0;

    // False for 0.0.0.0 and 255.255.255.255, for an address already listed and once the list
    // is full; true when added.
    virtual bool AddStaticIp(std::uint32_t ipBe) = 0;
    virtual bool RemoveStaticIp(std::uint32_t ipBe) = 0;
    // Whether the list reached its file.
    virtual Lib::Task<bool> SaveStaticIps() = 0;

    // Announces again (OnDeviceDetected, on the caller's thread) every answered device, every
    // one whose friendly name contains the text regardless of case, or every one of the product.
    virtual void EnumerateDetected() = 0;
    virtual void EnumerateDetected(const std::string& nameFilter) = 0;
    virtual void EnumerateDetected(std::uint32_t productId) = 0;
};

} // namespace Vt::Discovery
