#pragma once
// An IPv4 UDP socket that keeps a number of receives outstanding, raises OnDatagramReceived
// for every datagram (on the I/O thread, one at a time) and sends without blocking. Every log
// line carries the socket's display name ("Primary UC", ...).
#include "platform/DatagramSocket.h"
#include "vt/common/Endpoint.h"
#include "vt/lib/Event.h"
#include "vt/network/Datagram.h"
#include "vt/network/SaeaPool.h"
#include "vt/network/SockOptions.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Platform
{
class IoThread;
}

namespace Vt::Network
{

class UdpSocket
{
public:
    using DatagramReceivedEvent = Lib::Event<const Datagram&>;

    // The remote end point every receive starts from: any address, port 0.
    static constexpr Common::Endpoint s_blankEndpoint{0, 0};

    // Creates the platform socket (a failure raises std::system_error) and logs
    // "Created <name> socket".
    UdpSocket(SockOptions options, std::shared_ptr<SaeaPool> saeaPool, std::string name);
    UdpSocket(SockOptions options, std::shared_ptr<SaeaPool> saeaPool, std::string name,
              Platform::IoThread& io);
    // Disposes, then logs the "finalised" line.
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    const std::string& Name() const;

    // A failing bind raises std::system_error.
    void Bind(std::uint16_t port);
    void Bind(const Common::Endpoint& ep);
    // "a.b.c.d:port"; a malformed text raises the end-point parser's error.
    void Bind(std::string_view ipAndPort);
    Common::Endpoint LocalEndpoint() const;

    void JoinMulticastGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex);
    void DropMulticastGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex);
    void JoinMulticastSourceGroup(std::uint32_t groupIpBe, std::uint32_t srcIpBe,
                                  std::int32_t interfaceIndex);
    void DropMulticastSourceGroup(std::uint32_t groupIpBe, std::uint32_t srcIpBe,
                                  std::int32_t interfaceIndex);
    void SetMulticastInterface(std::int32_t index);

    // Linux needs these two where the socket belongs to one interface: unicast sends leave
    // through it, and datagrams that arrived on any other interface are dropped.
    void SetUnicastInterface(std::int32_t index);
    void SetReceiveInterface(std::int32_t index);

    std::uint8_t Ttl() const;
    void SetTtl(std::uint8_t ttl);
    bool MulticastLoopbackEnable() const;
    void SetMulticastLoopbackEnable(bool on);

    // Starts receiving into concurrencyCount buffers of bufferSize bytes, which one batched
    // receive fills with what is waiting at each wake-up. Failures are logged, not raised.
    void BeginReceive(std::uint32_t bufferSize, std::uint32_t concurrencyCount);

    // Sends the bytes to endpoint. They are copied when the send cannot complete at once, so
    // the caller may reuse them when this returns. An exhausted pool raises its error.
    void Send(std::span<const std::uint8_t> buffer, const Common::Endpoint& endpoint);

    // Raised on the I/O thread; the datagram's buffer is reused when the handler returns.
    [[nodiscard]] Lib::Subscription OnDatagramReceived(DatagramReceivedEvent::HandlerType handler);

    // Closes the socket: outstanding receives end quietly and their objects go back to the
    // pool (by the time this returns, unless it is called on the I/O thread). A second call
    // does nothing.
    void Dispose();

    std::int32_t NumUsedRxSaeas() const;
    std::int32_t NumUsedTxSaeas() const;

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

} // namespace Vt::Network
