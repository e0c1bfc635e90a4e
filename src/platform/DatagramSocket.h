#pragma once
// An IPv4 UDP socket on the I/O thread: binding, multicast membership by interface index,
// receiving with packet information and sending, as the network transport needs them.
// Receiving is split in two so the caller keeps its own operation objects and buffers: wait
// until the socket is readable, then take datagrams without blocking until none is left.
#include "platform/PacketInfo.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <system_error>

namespace Platform
{

class IoThread;

struct SocketAddress
{
    std::uint32_t ipBe = 0; // network byte order
    std::uint16_t port = 0;
};

struct ReceivedDatagram
{
    std::size_t size = 0; // bytes placed in the buffer
    SocketAddress sender;
    PacketInfo info;
    bool truncated = false; // the datagram was larger than the buffer and its tail was cut
};

// One place for a datagram in a batched receive: the caller's buffer, and what arrived in it.
struct ReceiveSlot
{
    std::span<std::byte> buffer;
    ReceivedDatagram datagram;
};

// Told on the I/O thread when the socket has data to read, or with operation_canceled once
// the socket has been closed.
class IReadyHandler
{
public:
    virtual ~IReadyHandler() = default;
    virtual void OnReady(std::error_code error) = 0;
};

class DatagramSocket
{
public:
    // Opens the socket; a failure raises std::system_error. The socket receives only the
    // multicast groups it joined itself (IP_MULTICAST_ALL off).
    explicit DatagramSocket(IoThread& io);
    ~DatagramSocket();
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    // Option setters raise std::system_error on failure.
    void SetReuseAddress(bool on);
    void SetReceivePacketInfo(bool on);
    // Unicast datagrams leave through this interface whatever the routing table prefers, so
    // a socket of the secondary network really sends on the secondary network.
    void SetUnicastInterface(std::int32_t index);
    void SetMulticastInterface(std::int32_t index);
    std::uint8_t Ttl() const;
    void SetTtl(std::uint8_t ttl);
    bool MulticastLoopback() const;
    void SetMulticastLoopback(bool on);

    void Bind(SocketAddress address);
    SocketAddress LocalAddress() const;

    std::error_code JoinGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex);
    std::error_code DropGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex);
    std::error_code JoinSourceGroup(std::uint32_t groupIpBe, std::uint32_t sourceIpBe,
                                    std::uint32_t interfaceIpBe);
    std::error_code DropSourceGroup(std::uint32_t groupIpBe, std::uint32_t sourceIpBe,
                                    std::uint32_t interfaceIpBe);

    // Calls handler->OnReady once, on the I/O thread. Callable from any thread.
    void AsyncWaitReadable(std::shared_ptr<IReadyHandler> handler);
    // Calls handler->OnReady once the delay has passed, whether or not anything arrived
    // meanwhile (on the I/O thread; callable there only). One such wait at a time.
    void AsyncWaitFor(std::chrono::microseconds delay, std::shared_ptr<IReadyHandler> handler);
    // Lets an AsyncWaitFor that is still running complete within delay from now, unless it
    // would complete sooner anyway; a zero delay completes it at once. Callable from any thread.
    void ShortenWaitFor(std::chrono::microseconds delay);
    // Takes one datagram without blocking; operation_would_block when none is waiting.
    std::error_code TryReceive(std::span<std::byte> buffer, ReceivedDatagram& result);
    // Takes as many datagrams as are waiting, up to one per slot, in one system call without
    // blocking; count is the number of slots filled, in arrival order. Fewer than the slots
    // means none was left. operation_would_block when none is waiting.
    std::error_code TryReceiveMany(std::span<ReceiveSlot> slots, std::size_t& count);

    // Sends without blocking; operation_would_block when the send buffer is full.
    std::error_code TrySendTo(std::span<const std::byte> data, SocketAddress destination);
    // Sends on the I/O thread; data must stay valid until done has been called there.
    void AsyncSendTo(std::span<const std::byte> data, SocketAddress destination,
                     std::function<void(std::error_code)> done);

    // Closes the socket on the I/O thread: every outstanding wait completes with
    // operation_canceled, and unless called on the I/O thread itself, Close returns once those
    // handlers have run. A second call does nothing.
    void Close();
    bool IsOpen() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace Platform
