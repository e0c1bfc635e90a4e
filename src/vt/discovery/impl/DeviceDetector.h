#pragma once
// The device detector. A finder reports an address; the detector sends it an information
// request (GetInfo) on the control port and parses the answer (Info), keeping one table entry
// per address. Every refresh ages the table: an entry with no sign of life for three refreshes
// is lost, an entry that has not answered yet is asked again. The static address list is asked
// on every refresh while it is enabled; the demo devices sit in the table without ever being
// asked.
//
// Threads: finder reports arrive on the finder's thread, answers on the socket's I/O thread;
// everything else, both events and every send, runs on the UI thread. The table is guarded by
// one lock; events are raised after it is released, with copies of the entries.
#include "vt/common/models/IStorage.h"
#include "vt/discovery/IDeviceDetector.h"
#include "vt/discovery/impl/DiscoveryInfo.h"
#include "vt/lib/Event.h"
#include "vt/lib/IPersistent.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/network/Datagram.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vt::Network
{
class SaeaPool;
class UdpSocket;
} // namespace Vt::Network

namespace Vt::Discovery::Impl
{

class DeviceDetector final : public IDeviceDetector, public Lib::IPersistent
{
public:
    // One pending receive of this size serves all answers (an Info datagram is 136 or 144 bytes).
    static constexpr std::uint32_t cReceiveBufferSize = 144;

    // storage: the file of the static address list.
    DeviceDetector(std::shared_ptr<Network::SaeaPool> saeaPool,
                   std::shared_ptr<Common::Models::IStorage> storage);
    ~DeviceDetector() override;
    DeviceDetector(const DeviceDetector&) = delete;
    DeviceDetector& operator=(const DeviceDetector&) = delete;

    // Restores the static address list; a missing or damaged file leaves it empty, and the task
    // never fails.
    Lib::Task<> Initialise();

    const DeviceEvent& OnDeviceDetected() const override { return m_onDeviceDetected; }
    const DeviceEvent& OnDeviceLost() const override { return m_onDeviceLost; }

    std::set<std::uint32_t> StaticIpBes() const override;
    bool FakeDevicesEnabled() const override { return m_fakeEnabled; }
    void SetFakeDevicesEnabled(bool enable) override;

    void Start(std::shared_ptr<IDeviceFinder> finder) override;
    void Stop() override;
    void Refresh(std::uint32_t now) override;

    bool AddStaticIp(std::uint32_t ipBe) override;
    bool RemoveStaticIp(std::uint32_t ipBe) override;
    Lib::Task<bool> SaveStaticIps() override;

    void EnumerateDetected() override;
    void EnumerateDetected(const std::string& nameFilter) override;
    void EnumerateDetected(std::uint32_t productId) override;

    // The static address list file: 3 reserved words, the count, the addresses, a false flag.
    void StoreTo(Lib::NativeWriter& writer) const override;
    void RestoreFrom(Lib::NativeReader& reader) override;

    // The socket's local end point while started (tests address their answers to it).
    Common::Endpoint LocalEndpoint() const;

private:
    void OnDeviceFound(std::uint32_t ipBe);
    void OnDatagramReceived(const Network::Datagram& datagram);
    // From any thread: the request leaves from the UI thread.
    void RequestInfo(Common::Endpoint endpoint);
    void SendRequest(Common::Endpoint endpoint);
    void NotifyResolved(const DiscoveryInfo& entry);
    void UpdateList();
    void AskStaticIps();
    template <typename Test> void Enumerate(Test test);
    void CloseSocket();

    std::shared_ptr<Network::SaeaPool> m_saeaPool;
    std::shared_ptr<Common::Models::IStorage> m_storage;
    std::set<std::uint32_t> m_staticIpBes;
    Lib::NativeBuffer m_sendBuffer{16};
    std::unique_ptr<Network::UdpSocket> m_socket;
    Lib::Subscription m_socketSubscription;
    std::shared_ptr<IDeviceFinder> m_deviceFinder;
    Lib::Subscription m_finderSubscription;
    std::atomic<bool> m_staticIpListEnable{false};
    Lib::Subscription m_settingsSubscription;
    mutable std::mutex m_lock;
    std::map<std::uint32_t, DiscoveryInfo> m_discoveryInfos;
    std::vector<DiscoveryInfo> m_tmpInfos;
    DeviceEvent m_onDeviceDetected;
    DeviceEvent m_onDeviceLost;
    bool m_fakeEnabled = false;
    // Work posted to the UI thread runs only while the detector lives.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace Vt::Discovery::Impl
