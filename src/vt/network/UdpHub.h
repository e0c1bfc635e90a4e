#pragma once
// The one process-wide UDP endpoint of the device control traffic: a unicast and a multicast
// socket on the primary network and on the secondary one. Every datagram goes to the receiver
// subscribed for its source address; every send goes out on both unicast sockets. The sockets
// are rebuilt when a network setting changes, and the group is joined or left as interfaces
// come and go.
#include "vt/lib/Event.h"
#include "vt/network/IUdpHub.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/ReceiverTable.h"
#include "vt/network/SaeaPool.h"
#include "vt/network/UdpSocket.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace Vt::Network
{

class UdpHub final : public IUdpHub
{
public:
    static constexpr std::uint32_t cBufferSize = 1500;

    // Needs NetworkSettings and NetworkInterfaces initialised; configures at once.
    UdpHub(std::shared_ptr<SaeaPool> saeaPool, std::uint32_t numUnicastRxSaeas,
           std::uint32_t numMulticastRxSaeas);
    ~UdpHub() override;
    UdpHub(const UdpHub&) = delete;
    UdpHub& operator=(const UdpHub&) = delete;

    bool Subscribe(std::uint32_t ipBe, std::shared_ptr<IUdpReceiver> receiver) override;
    void Unsubscribe(std::uint32_t ipBe, const IUdpReceiver* receiver) override;
    void Send(std::span<const std::uint8_t> data, const Common::Endpoint& endpoint) override;

    // Closes every socket and opens them anew from the settings.
    void Configure();
    // Closes every socket.
    void Dispose();

    enum class SocketId
    {
        UnicastPri,
        MulticastPri,
        UnicastSec,
        MulticastSec,
    };
    // Where a socket is bound; empty when it does not exist.
    Common::Endpoint LocalEndpoint(SocketId id) const;

private:
    struct Slot
    {
        std::shared_ptr<UdpSocket> socket;
        Lib::Subscription datagrams;
    };

    void CloseAll();
    void CreatePrimarySockets(std::int32_t ifIndex);
    void CreateSecondarySockets(std::int32_t ifIndex);
    // Makes the unicast and multicast socket of one side; raises on failure.
    void CreateSockets(const std::string& side, std::uint32_t ipBe, std::int32_t ifIndex, Slot& unicast,
                       Slot& multicast);
    std::shared_ptr<UdpSocket> Socket(SocketId id) const;
    void OnDatagramReceived(const Datagram& datagram);
    void OnSettingChanged(const std::string& key);
    void OnNicAdded(const NetworkInterfaces::Interface& nic);
    void OnNicRemoved(const NetworkInterfaces::Interface& nic);

    std::shared_ptr<SaeaPool> m_saeaPool;
    std::uint32_t m_numUnicastRxSaeas;
    std::uint32_t m_numMulticastRxSaeas;

    mutable std::mutex m_socketsMutex; // guards the four slots against Send on other threads
    Slot m_socketUnicastPri;
    Slot m_socketMulticastPri;
    Slot m_socketUnicastSec;
    Slot m_socketMulticastSec;

    mutable std::shared_mutex m_clientsMutex;
    ReceiverTable m_clients;

    Lib::Subscription m_nicAdded;
    Lib::Subscription m_nicRemoved;
    Lib::Subscription m_settingsChanged;
};

} // namespace Vt::Network
