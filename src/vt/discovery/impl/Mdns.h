#pragma once
// The multicast DNS finder: asks every active interface for PTR records of the maker's service
// and reports the IPv4 address of every device that answers (the first A record of the answer;
// the device detector then asks that address who it is). In MdnsMulticast mode the socket is
// bound to 5353 and joined to the group on every active interface; in MdnsUnicast mode answers
// come back to an ephemeral port.
#include "vt/discovery/DiscoveryMode.h"
#include "vt/discovery/IDeviceFinder.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/network/Datagram.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Vt::Network
{
class SaeaPool;
class UdpSocket;
} // namespace Vt::Network

namespace Vt::Discovery::Impl
{

class Mdns final : public IDeviceFinder
{
public:
    static constexpr std::uint32_t cMaxPacketSize = 1500;
    static constexpr std::string_view cVantrelDomain = "_Vantrel-co._udp.local";
    static constexpr std::uint16_t cMdnsPort = 5353;
    static const std::uint32_t cMulticastGroupIpBe; // 224.0.0.251

    Mdns(DiscoveryMode mode, std::shared_ptr<Network::SaeaPool> saeaPool);
    // Closes the socket if one is open.
    ~Mdns() override;
    Mdns(const Mdns&) = delete;
    Mdns& operator=(const Mdns&) = delete;

    const DeviceFoundEvent& OnDeviceFound() const override { return m_onDeviceFound; }
    // Opens the socket and sends the first query. A failure is logged ("ERROR: mDNS socket - ")
    // and leaves the finder as far as it got; a failing option on one interface leaves the
    // others working.
    void Start() override;
    void Stop() override;
    // Sends the query again, once per active interface.
    void Refresh(std::uint32_t now) override;

    // The encoded query (tests compare it byte for byte).
    std::span<const std::uint8_t> Query() const { return m_query.Data(); }

private:
    void SendQuery();
    void OnMessageReceived(const Network::Datagram& datagram);
    void CloseSocket();

    DiscoveryMode m_mode;
    std::shared_ptr<Network::SaeaPool> m_saeaPool;
    Lib::NativeBuffer m_query{cMaxPacketSize};
    std::unique_ptr<Network::UdpSocket> m_socket;
    Lib::Subscription m_socketSubscription;
    Common::Endpoint m_endPoint;
    DeviceFoundEvent m_onDeviceFound;
};

} // namespace Vt::Discovery::Impl
