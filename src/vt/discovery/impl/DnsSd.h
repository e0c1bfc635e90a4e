#pragma once
// The DNS service discovery finder: lets the platform's watcher follow the maker's services in
// the domain "local" and reports the first IPv4 address of every instance it adds or updates.
// Each refresh stops the watcher, and its stopped handler starts it again, so every present
// instance is told anew. It never reports a loss: the detector's time to live does that.
#include "platform/DnsSdWatcher.h"
#include "vt/discovery/IDeviceFinder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vt::Discovery::Impl
{

class DnsSd final : public IDeviceFinder, private Platform::IDnsSdWatcherHandler
{
public:
    static constexpr const char* DOMAIN = "local";
    static constexpr const char* SERVICE_TYPE = "_Vantrel-co";
    static constexpr const char* NETWORK_PROTOCOL = "_udp";

    DnsSd();
    ~DnsSd() override;
    DnsSd(const DnsSd&) = delete;
    DnsSd& operator=(const DnsSd&) = delete;

    const DeviceFoundEvent& OnDeviceFound() const override { return m_onDeviceFound; }
    void Start() override;
    void Stop() override;
    void Refresh(std::uint32_t now) override;

    // The first address if it is dotted IPv4, else 0.
    static std::uint32_t ExtractIpBe(const std::vector<std::string>& ipAddresses);

private:
    void OnAdded(const Platform::DnsSdService& service) override;
    void OnUpdated(const Platform::DnsSdService& service) override;
    void OnEnumerationCompleted() override {}
    void OnRemoved(const Platform::DnsSdService&) override {}
    void OnStopped() override;

    void StartWatcher();
    void Report(const Platform::DnsSdService& service);
    bool IsWatching() const;

    std::unique_ptr<Platform::DnsSdWatcher> m_watcher;
    bool m_running = false;
    DeviceFoundEvent m_onDeviceFound;
    // Work posted to the UI thread runs only while the finder lives.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace Vt::Discovery::Impl
