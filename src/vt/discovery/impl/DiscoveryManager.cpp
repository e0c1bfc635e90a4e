/*
 * Turns setting and network interface events into stop and start calls on the detector. The
 * manager creates the finder through a factory and keeps it, but leaves starting and stopping it
 * to the detector. A mode change replaces the finder, while an interface change passes the present
 * one in again. In both cases the detector is stopped before it is started.
 */
#include "vt/discovery/impl/DiscoveryManager.h"

#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/impl/DnsSd.h"
#include "vt/discovery/impl/Mdns.h"
#include "vt/lib/AppSettings.h"

namespace Vt::Discovery::Impl
{

// Delegates to the factory constructor; the lambda owns a reference to the pool, so finders
// created much later can still share it.
DiscoveryManager::DiscoveryManager(std::shared_ptr<IDeviceDetector> deviceDetector,
                                   std::shared_ptr<Network::SaeaPool> saeaPool)
    : DiscoveryManager(std::move(deviceDetector), [pool = std::move(saeaPool)](DiscoveryMode mode)
                       { return CreateDeviceFinder(mode, pool); })
{
}

DiscoveryManager::DiscoveryManager(std::shared_ptr<IDeviceDetector> deviceDetector,
                                   FinderFactory finderFactory)
    : m_deviceDetector(std::move(deviceDetector)), m_finderFactory(std::move(finderFactory)),
      m_discoveryMode(DiscoverySettings::DiscoveryMode())
{
    // Subscribed in the body, after the initialiser list has set the detector, factory and mode
    // that the handlers use.
    m_settingsSubscription =
        Lib::AppSettings::OnChanged().Subscribe([this](const std::string& key) { OnSettingChanged(key); });
    m_nicAdded = Network::NetworkInterfaces::OnNicAdded().Subscribe(
        [this](const Network::NetworkInterfaces::Interface& nic) { OnNicAddedOrRemoved(nic); });
    // A changed interface restarts discovery whatever its status, unlike an added or removed one.
    m_nicChanged = Network::NetworkInterfaces::OnNicChanged().Subscribe(
        [this](const Network::NetworkInterfaces::Interface&) { Restart(); });
    m_nicRemoved = Network::NetworkInterfaces::OnNicRemoved().Subscribe(
        [this](const Network::NetworkInterfaces::Interface& nic) { OnNicAddedOrRemoved(nic); });
}

std::shared_ptr<IDeviceFinder>
DiscoveryManager::CreateDeviceFinder(DiscoveryMode mode, std::shared_ptr<Network::SaeaPool> saeaPool)
{
    switch (mode)
    {
    case DiscoveryMode::MdnsUnicast:
    case DiscoveryMode::MdnsMulticast:
        return std::make_shared<Mdns>(mode, std::move(saeaPool));
    case DiscoveryMode::DnsSd:
        return std::make_shared<DnsSd>();
    // A mode without a finder gives null, which is passed on to the detector's Start like any
    // other result.
    default:
        return nullptr;
    }
}

void DiscoveryManager::Start()
{
    // Drops the manager's reference to the previous finder before the factory makes the next one.
    m_deviceFinder.reset();
    m_deviceFinder = m_finderFactory(m_discoveryMode);
    m_deviceDetector->Start(m_deviceFinder);
}

void DiscoveryManager::Stop()
{
    m_deviceDetector->Stop();
}

void DiscoveryManager::Refresh(std::uint32_t now)
{
    Network::NetworkInterfaces::DetectChanges();
    m_deviceDetector->Refresh(now);
}

void DiscoveryManager::OnSettingChanged(const std::string& key)
{
    if (key != DiscoverySettings::cKeyDiscoveryMode)
    {
        return;
    }
    // The event carries only the key, so the new mode is read back from the settings.
    m_discoveryMode = DiscoverySettings::DiscoveryMode();
    m_deviceDetector->Stop(); // stops the old finder before it goes
    m_deviceFinder.reset();
    m_deviceFinder = m_finderFactory(m_discoveryMode);
    m_deviceDetector->Start(m_deviceFinder);
}

void DiscoveryManager::OnNicAddedOrRemoved(const Network::NetworkInterfaces::Interface& nic)
{
    // The status inside the event decides: an interface that is added while down causes no
    // restart.
    if (nic.status == Platform::OperationalStatus::Up)
    {
        Restart();
    }
}

void DiscoveryManager::Restart()
{
    m_deviceDetector->Stop();
    m_deviceDetector->Start(m_deviceFinder); // the same finder opens a new socket on the interfaces of now
}

} // namespace Vt::Discovery::Impl
