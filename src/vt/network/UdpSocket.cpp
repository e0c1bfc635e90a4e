#include "vt/network/UdpSocket.h"

#include "platform/IoThread.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/Logger.h"
#include "vt/network/NetworkInterfaces.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Vt::Network
{

namespace
{

using Lib::Conversions;
using Lib::Logger;

// Datagrams taken per wake-up before the receive waits again, so one busy socket cannot
// starve the others on the I/O thread.
constexpr std::size_t cMaxDatagramsPerWakeup = 64;
// Datagrams taken per system call: the receive's operation objects' buffers and buffers of its
// own beside them, since each call costs about as much as the datagrams it takes.
constexpr std::size_t cDatagramsPerCall = 16;

// The longest a datagram of a busy socket waits for the wake-up that takes it: a fifth of a
// meter tick (the meter peaks keep what came between two ticks), and few wake-ups a second.
constexpr std::chrono::microseconds cPace{20000};
// The longest the answer to a send on a busy socket waits: a human does not see it, and the
// answers to a burst of sends (the polls of many units) are taken a few at a wake-up instead
// of one at each.
constexpr std::chrono::microseconds cAnswerPace{1000};

std::string SocketErrorText(const std::string& name, const std::error_code& ec)
{
    return name + " socket error " + std::to_string(ec.value()) + ": " + ec.message();
}

// The two forms of a failure while a completion or BeginReceive is handled: socket errors
// name the socket plainly, everything else says "socket error".
void LogFailure(const std::string& name)
{
    try
    {
        throw;
    }
    catch (const std::system_error& e)
    {
        Logger::Log(name + " socket: " + e.what());
    }
    catch (const std::exception& e)
    {
        Logger::Log(name + " socket error " + e.what());
    }
    catch (...)
    {
        Logger::Log(name + " socket error unknown failure");
    }
}

Platform::SocketAddress ToAddress(const Common::Endpoint& ep)
{
    return {ep.IpBe(), ep.Port()};
}

} // namespace

struct UdpSocket::Core
{
    Core(Platform::IoThread& thread, std::shared_ptr<SaeaPool> saeaPool, std::string socketName)
        : io(thread), socket(thread), pool(std::move(saeaPool)), name(std::move(socketName))
    {
    }

    Platform::IoThread& io;
    Platform::DatagramSocket socket;
    std::shared_ptr<SaeaPool> pool;
    std::string name;
    std::atomic<bool> isDisposed{false};
    std::atomic<std::int32_t> numUsedTxSaeas{0};
    std::atomic<std::int32_t> numUsedRxSaeas{0};
    std::atomic<std::int32_t> receiveInterface{0}; // 0: any
    // A send since the last wake-up: a reply may be on its way, which is taken soon.
    std::atomic<bool> sent{false};
    std::atomic<bool> paced{false};
    // The running pace is (or has been asked to become) the short one of an awaited answer.
    std::atomic<bool> answerSoon{false};
    DatagramReceivedEvent onDatagramReceived;

    void CompleteSend(std::unique_ptr<SocketOperation> op)
    {
        op->Clear();
        pool->Return(std::move(op));
        --numUsedTxSaeas;
    }
};

namespace
{

// The socket's receive: its operation objects, each with a buffer, filled by one batched
// receive at a time. A single wait serves them all: on the one I/O thread a second wait on
// the same socket would only wake to find it drained.
class ReceiveOperation final : public Platform::IReadyHandler,
                               public std::enable_shared_from_this<ReceiveOperation>
{
public:
    ReceiveOperation(std::shared_ptr<UdpSocket::Core> core, std::vector<std::unique_ptr<SocketOperation>> ops)
        : m_core(std::move(core)), m_ops(std::move(ops))
    {
        for (auto& op : m_ops)
            m_buffers.push_back(op->buffer.get());
        const std::uint32_t size = m_ops.front()->buffer->Capacity();
        while (m_buffers.size() < cDatagramsPerCall)
        {
            m_ownBuffers.push_back(std::make_unique<Lib::NativeBuffer>(size));
            m_buffers.push_back(m_ownBuffers.back().get());
        }
        m_slots.resize(m_buffers.size());
    }

    void Start() { m_core->socket.AsyncWaitReadable(shared_from_this()); }

    void OnReady(std::error_code error) override
    {
        if (error == std::errc::operation_canceled)
        {
            Release();
            return;
        }
        if (error)
        {
            // This receive is not started again; its objects stay rented.
            Logger::Log(m_core->name + " " + error.message());
            return;
        }
        const bool paced = m_core->paced.exchange(false);
        const auto now = std::chrono::steady_clock::now();
        const bool soonAfterLast = now - m_lastWakeup < cPace;
        m_lastWakeup = now;
        // What is waiting now is taken now, so no datagram waits for more than one wake-up.
        std::size_t taken = 0;
        while (taken < cMaxDatagramsPerWakeup)
        {
            for (std::size_t i = 0; i < m_slots.size(); ++i)
                m_slots[i].buffer = std::as_writable_bytes(m_buffers[i]->Bytes());
            std::size_t count = 0;
            const auto status = m_core->socket.TryReceiveMany(m_slots, count);
            if (status == std::errc::operation_would_block)
            {
                break;
            }
            if (status == std::errc::bad_file_descriptor)
            {
                Release(); // closed from a handler on this thread
                return;
            }
            if (status)
            {
                Logger::Log(m_core->name + " " + status.message());
                return;
            }
            for (std::size_t i = 0; i < count; ++i)
            {
                Lib::NativeBuffer& buffer = *m_buffers[i];
                Deliver(buffer, m_slots[i].datagram);
                buffer.Clear();
                if (m_core->isDisposed)
                {
                    Logger::Log(m_core->name + " socket is disposed, stopping RX");
                    Release();
                    return;
                }
            }
            taken += count;
            if (count < m_slots.size())
            {
                break; // drained
            }
        }
        // While datagrams keep coming faster than the pace, the next ones are taken together
        // a pace later rather than each at a wake-up of its own (which is what the receive
        // costs); where one may answer a send, a short pace later. The first after a quiet
        // spell and what exceeds a wake-up's share are taken at once.
        if (taken > 0 && taken < cMaxDatagramsPerWakeup && (paced || soonAfterLast))
        {
            // Raised before the send flag is read, where Send does the two the other way
            // round: a send either shortens the pace here or there.
            m_core->answerSoon = false;
            m_core->paced = true;
            const bool answer = m_core->sent.exchange(false);
            m_core->answerSoon = answer;
            m_core->socket.AsyncWaitFor(answer ? cAnswerPace : cPace, shared_from_this());
            return;
        }
        m_core->paced = false;
        m_core->sent = false;
        Start();
    }

private:
    void Deliver(Lib::NativeBuffer& buffer, const Platform::ReceivedDatagram& received)
    {
        if (received.truncated)
        {
            return; // larger than any datagram of ours: never read a cut-off one
        }
        const std::int32_t only = m_core->receiveInterface;
        if (only > 0 && received.info.interfaceIndex != only)
        {
            return;
        }
        try
        {
            buffer.Produce(static_cast<std::uint32_t>(received.size));
            const Datagram datagram(buffer, Common::Endpoint(received.sender.ipBe, received.sender.port),
                                    received.info);
            m_core->onDatagramReceived.Raise(datagram);
        }
        catch (...)
        {
            // A failing receiver loses this datagram, not the socket.
            LogFailure(m_core->name);
        }
    }

    void Release()
    {
        for (auto& op : m_ops)
        {
            op->Clear();
            try
            {
                m_core->pool->Return(std::move(op));
            }
            catch (...)
            {
                LogFailure(m_core->name);
            }
            --m_core->numUsedRxSaeas;
        }
        m_ops.clear();
        m_buffers.clear();
        m_slots.clear();
    }

    std::shared_ptr<UdpSocket::Core> m_core;
    std::vector<std::unique_ptr<SocketOperation>> m_ops;
    std::vector<std::unique_ptr<Lib::NativeBuffer>> m_ownBuffers;
    // The operation objects' buffers, then the receive's own.
    std::vector<Lib::NativeBuffer*> m_buffers;
    std::vector<Platform::ReceiveSlot> m_slots;
    std::chrono::steady_clock::time_point m_lastWakeup;
};

} // namespace

UdpSocket::UdpSocket(SockOptions options, std::shared_ptr<SaeaPool> saeaPool, std::string name)
    : UdpSocket(options, std::move(saeaPool), std::move(name), Platform::IoThread::Shared())
{
}

UdpSocket::UdpSocket(SockOptions options, std::shared_ptr<SaeaPool> saeaPool, std::string name,
                     Platform::IoThread& io)
    : m_core(std::make_shared<Core>(io, std::move(saeaPool), std::move(name)))
{
    m_core->socket.SetReuseAddress(options == SockOptions::Shared);
    m_core->socket.SetReceivePacketInfo(true);
    Logger::Log("Created " + m_core->name + " socket");
}

UdpSocket::~UdpSocket()
{
    Dispose();
    Logger::Log(m_core->name + " socket finalised (TX: " + std::to_string(m_core->numUsedTxSaeas) +
                ", RX: " + std::to_string(m_core->numUsedRxSaeas) +
                ", balance: " + std::to_string(m_core->pool->Balance()) +
                ", allocated: " + std::to_string(m_core->pool->NumAllocated()) +
                ", cached: " + std::to_string(m_core->pool->NumCached()) + ")");
}

const std::string& UdpSocket::Name() const
{
    return m_core->name;
}

void UdpSocket::Bind(std::uint16_t port)
{
    m_core->socket.Bind({0, port});
    Logger::Log(m_core->name + " socket bound to 0.0.0.0:" + Conversions::ToPortString(port));
}

void UdpSocket::Bind(const Common::Endpoint& ep)
{
    m_core->socket.Bind(ToAddress(ep));
    Logger::Log(m_core->name + " socket bound to " + ep.IpString() + ":" + ep.PortString());
}

void UdpSocket::Bind(std::string_view ipAndPort)
{
    m_core->socket.Bind(ToAddress(Common::Endpoint::Parse(ipAndPort)));
    Logger::Log(m_core->name + " socket bound to " + std::string(ipAndPort));
}

Common::Endpoint UdpSocket::LocalEndpoint() const
{
    const auto address = m_core->socket.LocalAddress();
    return {address.ipBe, address.port};
}

void UdpSocket::JoinMulticastGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex)
{
    try
    {
        if (const auto ec = m_core->socket.JoinGroup(groupIpBe, interfaceIndex))
        {
            Logger::Log(SocketErrorText(m_core->name, ec));
            return;
        }
        Logger::Log(m_core->name + " socket joined group " + Conversions::ToIpStringBe(groupIpBe) +
                    " on interface " + std::to_string(interfaceIndex));
    }
    catch (const std::exception& e)
    {
        Logger::Log(m_core->name + " socket error " + e.what());
    }
}

void UdpSocket::DropMulticastGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex)
{
    try
    {
        if (m_core->socket.DropGroup(groupIpBe, interfaceIndex))
        {
            return;
        }
        Logger::Log(m_core->name + " socket dropped group " + Conversions::ToIpStringBe(groupIpBe) +
                    " on interface " + std::to_string(interfaceIndex));
    }
    catch (...)
    {
    }
}

namespace
{

// The interface's first IPv4 address, or nothing (logged) when the interface is unknown.
std::optional<std::uint32_t> SourceGroupInterfaceAddress(std::int32_t interfaceIndex)
{
    const auto nic = NetworkInterfaces::Find(interfaceIndex);
    if (!nic)
    {
        Logger::Log("Interface " + std::to_string(interfaceIndex) + " not found");
        return std::nullopt;
    }
    return nic->ipv4Addresses.empty() ? 0u : nic->ipv4Addresses.front().ipBe;
}

} // namespace

void UdpSocket::JoinMulticastSourceGroup(std::uint32_t groupIpBe, std::uint32_t srcIpBe,
                                         std::int32_t interfaceIndex)
{
    const auto interfaceIp = SourceGroupInterfaceAddress(interfaceIndex);
    if (!interfaceIp)
    {
        return;
    }
    try
    {
        if (const auto ec = m_core->socket.JoinSourceGroup(groupIpBe, srcIpBe, *interfaceIp))
        {
            Logger::Log(SocketErrorText(m_core->name, ec));
            return;
        }
        Logger::Log(m_core->name + " socket joined source group " + Conversions::ToIpStringBe(groupIpBe) +
                    " for " + Conversions::ToIpStringBe(srcIpBe) + " on interface " +
                    std::to_string(interfaceIndex));
    }
    catch (const std::exception& e)
    {
        Logger::Log(m_core->name + " socket error " + e.what());
    }
}

void UdpSocket::DropMulticastSourceGroup(std::uint32_t groupIpBe, std::uint32_t srcIpBe,
                                         std::int32_t interfaceIndex)
{
    const auto interfaceIp = SourceGroupInterfaceAddress(interfaceIndex);
    if (!interfaceIp)
    {
        return;
    }
    try
    {
        if (m_core->socket.DropSourceGroup(groupIpBe, srcIpBe, *interfaceIp))
        {
            return;
        }
        Logger::Log(m_core->name + " socket dropped source group " + Conversions::ToIpStringBe(groupIpBe) +
                    " for " + Conversions::ToIpStringBe(srcIpBe) + " on interface " +
                    std::to_string(interfaceIndex));
    }
    catch (...)
    {
    }
}

void UdpSocket::SetMulticastInterface(std::int32_t index)
{
    m_core->socket.SetMulticastInterface(index);
}

void UdpSocket::SetUnicastInterface(std::int32_t index)
{
    m_core->socket.SetUnicastInterface(index);
}

void UdpSocket::SetReceiveInterface(std::int32_t index)
{
    m_core->receiveInterface = index;
}

std::uint8_t UdpSocket::Ttl() const
{
    return m_core->socket.Ttl();
}

void UdpSocket::SetTtl(std::uint8_t ttl)
{
    m_core->socket.SetTtl(ttl);
}

bool UdpSocket::MulticastLoopbackEnable() const
{
    return m_core->socket.MulticastLoopback();
}

void UdpSocket::SetMulticastLoopbackEnable(bool on)
{
    m_core->socket.SetMulticastLoopback(on);
}

void UdpSocket::BeginReceive(std::uint32_t bufferSize, std::uint32_t concurrencyCount)
{
    std::vector<std::unique_ptr<SocketOperation>> ops;
    try
    {
        for (std::uint32_t i = 0; i < concurrencyCount; ++i)
        {
            auto buffer = std::make_unique<Lib::NativeBuffer>(bufferSize);
            auto op = m_core->pool->Rent();
            ++m_core->numUsedRxSaeas;
            op->buffer = std::move(buffer);
            op->remote = ToAddress(s_blankEndpoint);
            ops.push_back(std::move(op));
        }
    }
    catch (...)
    {
        LogFailure(m_core->name);
    }
    if (!ops.empty())
    {
        std::make_shared<ReceiveOperation>(m_core, std::move(ops))->Start();
    }
}

void UdpSocket::Send(std::span<const std::uint8_t> buffer, const Common::Endpoint& endpoint)
{
    auto op = m_core->pool->Rent();
    ++m_core->numUsedTxSaeas;
    op->remote = ToAddress(endpoint);
    const auto status = m_core->socket.TrySendTo(std::as_bytes(buffer), op->remote);
    m_core->sent = true;
    if (m_core->paced && !m_core->answerSoon.exchange(true))
    {
        m_core->socket.ShortenWaitFor(cAnswerPace); // the answer is taken soon after it comes
    }
    if (status != std::errc::operation_would_block)
    {
        // Sent, or failed the way a datagram may fail: either way the send has completed.
        m_core->CompleteSend(std::move(op));
        return;
    }
    // The send buffer is full: send a copy from the I/O thread once there is room.
    op->pendingSend.assign(buffer.begin(), buffer.end());
    const auto bytes = std::as_bytes(std::span<const std::uint8_t>(op->pendingSend));
    const auto remote = op->remote;
    auto holder = std::make_shared<std::unique_ptr<SocketOperation>>(std::move(op));
    m_core->socket.AsyncSendTo(bytes, remote,
                               [core = m_core, holder](std::error_code)
                               {
                                   try
                                   {
                                       core->CompleteSend(std::move(*holder));
                                   }
                                   catch (...)
                                   {
                                       LogFailure(core->name);
                                   }
                               });
}

Lib::Subscription UdpSocket::OnDatagramReceived(DatagramReceivedEvent::HandlerType handler)
{
    return m_core->onDatagramReceived.Subscribe(std::move(handler));
}

void UdpSocket::Dispose()
{
    if (m_core->isDisposed.exchange(true))
    {
        return;
    }
    Logger::Log(m_core->name + " socket closing (RX: " + std::to_string(m_core->numUsedRxSaeas) +
                ", TX: " + std::to_string(m_core->numUsedTxSaeas) + ")");
    // Off the I/O thread this returns after the aborted receives handed their objects back.
    m_core->socket.Close();
}

std::int32_t UdpSocket::NumUsedRxSaeas() const
{
    return m_core->numUsedRxSaeas;
}

std::int32_t UdpSocket::NumUsedTxSaeas() const
{
    return m_core->numUsedTxSaeas;
}

} // namespace Vt::Network
