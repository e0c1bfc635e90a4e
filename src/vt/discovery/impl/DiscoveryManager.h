#pragma once
// Keeps discovery running: picks the finder from "discoveryMode", starts and stops the detector
// with it, restarts it with a fresh finder when the mode changes and with the same finder when a
// network interface changes, and drives the periodic refresh. UI thread only; it lives as long
// as the process.
#include "vt/discovery/DiscoveryMode.h"
#include "vt/discovery/IDeviceDetector.h"
#include "vt/discovery/IDiscoveryManager.h"
#include "vt/lib/Event.h"
#include "vt/network/NetworkInterfaces.h"

#include <functional>
#include <memory>

namespace Vt::Network
{
class SaeaPool;
}

namespace Vt::Discovery::Impl
{

class DiscoveryManager final : public IDiscoveryManager
{
public:
    using FinderFactory = std::function<std::shared_ptr<IDeviceFinder>(DiscoveryMode)>;

    DiscoveryManager(std::shared_ptr<IDeviceDetector> deviceDetector,
                     std::shared_ptr<Network::SaeaPool> saeaPool);
    // With another source of finders (tests).
    DiscoveryManager(std::shared_ptr<IDeviceDetector> deviceDetector, FinderFactory finderFactory);
    DiscoveryManager(const DiscoveryManager&) = delete;
    DiscoveryManager& operator=(const DiscoveryManager&) = delete;

    void Start() override;
    void Stop() override;
    // Looks for interface changes, then refreshes the detector.
    void Refresh(std::uint32_t now) override;

    // The multicast DNS finder for its two modes, the DNS-SD finder, or none.
    static std::shared_ptr<IDeviceFinder> CreateDeviceFinder(DiscoveryMode mode,
                                                             std::shared_ptr<Network::SaeaPool> saeaPool);

private:
    void OnSettingChanged(const std::string& key);
    void OnNicAddedOrRemoved(const Network::NetworkInterfaces::Interface& nic);
    void Restart();

    std::shared_ptr<IDeviceDetector> m_deviceDetector;
    FinderFactory m_finderFactory;
    DiscoveryMode m_discoveryMode;
    std::shared_ptr<IDeviceFinder> m_deviceFinder;
    Lib::Subscription m_settingsSubscription;
    Lib::Subscription m_nicAdded;
    Lib::Subscription m_nicChanged;
    Lib::Subscription m_nicRemoved;
};

} // namespace Vt::Discovery::Impl
