/*
 * Runs an IPv4 UDP socket whose waits complete on the I/O thread, while options, receives and
 * immediate sends go straight to the descriptor from whichever thread calls. The state sits in
 * Impl, shared with queued handlers so that it outlives the DatagramSocket when they need it.
 * Direct calls hold a shared lock and Close an exclusive one, so a descriptor cannot be closed in
 * the middle of a call. During timed waits the descriptor may be "quiet", taken away from asio;
 * Wake returns it before a readable wait or a queued send.
 */
#include "platform/DatagramSocket.h"

#include "platform/AsioConfig.h"
#include "platform/IoThread.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace Platform
{

namespace
{

std::error_code LastError()
{
    // Has to run straight after the failed call, before something else changes errno.
    return {errno, std::system_category()};
}

sockaddr_in ToSockaddr(SocketAddress address)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // The address is already in network byte order and is copied as it is; only the port needs
    // turning.
    sa.sin_addr.s_addr = address.ipBe;
    sa.sin_port = htons(address.port);
    return sa;
}

asio::ip::udp::endpoint ToEndpoint(SocketAddress address)
{
    // Asio wants the address in host order, the opposite of sockaddr_in, so here the address is
    // turned and the port is not.
    return {asio::ip::address_v4(ntohl(address.ipBe)), address.port};
}

// Membership of a group on the interface of that index (join and leave ask the same).
ip_mreqn GroupRequest(std::uint32_t groupIpBe, std::int32_t interfaceIndex)
{
    ip_mreqn request{};
    request.imr_multiaddr.s_addr = groupIpBe;
    // The interface is chosen by index, and the structure's address field stays zero. Index 0
    // leaves the choice to the kernel.
    request.imr_ifindex = interfaceIndex;
    return request;
}

// Membership of a group for one source only, on the interface of that address.
ip_mreq_source SourceGroupRequest(std::uint32_t groupIpBe, std::uint32_t sourceIpBe,
                                  std::uint32_t interfaceIpBe)
{
    ip_mreq_source request{};
    request.imr_multiaddr.s_addr = groupIpBe;
    request.imr_sourceaddr.s_addr = sourceIpBe;
    // This structure has no index field, so the interface has to be named by its own address,
    // unlike in GroupRequest.
    request.imr_interface.s_addr = interfaceIpBe;
    return request;
}

} // namespace

// The socket's state and the steps that run on the I/O thread. Handlers capture it by shared_ptr
// where they need it after the public object is gone.
struct DatagramSocket::Impl
{
    explicit Impl(IoThread& thread) : io(thread), socket(thread.Context()), timer(thread.Context()) {}

    IoThread& io;
    asio::ip::udp::socket socket;
    asio::steady_timer timer;
    // Guards the descriptor: calls from other threads use it while the I/O thread may close it.
    mutable std::shared_mutex fdMutex;
    // A copy of the descriptor that stays valid while asio has released it; -1 means closed, for
    // good.
    int fd = -1;

    // Runs a system call under the shared lock. The action must return 0 for success, so calls
    // that return a count have to be wrapped, and it must not take fdMutex again. The error is
    // read from errno before the lock is released.
    template <typename Action> std::error_code WithFd(Action action) const
    {
        std::shared_lock lock(fdMutex);
        if (fd < 0)
        {
            return std::make_error_code(std::errc::bad_file_descriptor);
        }
        return action(fd) == 0 ? std::error_code{} : LastError();
    }

    std::error_code SetOption(int level, int name, const void* value, socklen_t size) const
    {
        return WithFd([&](int s) { return ::setsockopt(s, level, name, value, size); });
    }

    void SetOptionOrThrow(int level, int name, int value, const char* what) const
    {
        if (auto ec = SetOption(level, name, &value, sizeof(value)))
        {
            throw std::system_error(ec, what);
        }
    }

    int GetIntOption(int level, int name, const char* what) const
    {
        int value = 0;
        socklen_t size = sizeof(value);
        if (auto ec = WithFd([&](int s) { return ::getsockopt(s, level, name, &value, &size); }))
        {
            throw std::system_error(ec, what);
        }
        return value;
    }

    // Whether the descriptor is still open; the I/O thread's view (it alone closes it).
    bool IsOpen() const
    {
        std::shared_lock lock(fdMutex);
        return fd >= 0;
    }

    // Takes the descriptor out of the I/O thread's poll set, so that what arrives no longer
    // wakes the thread; only while nothing of the socket is outstanding there.
    void Quieten()
    {
        // Releasing cancels what asio has outstanding on the descriptor, so a send still under way
        // keeps it in the poll set.
        if (quiet || pendingSends > 0 || !socket.is_open())
        {
            return;
        }
        std::error_code ec;
        socket.release(ec);
        quiet = !ec;
    }

    // Puts the descriptor back into the poll set before anything waits on it there.
    std::error_code Wake()
    {
        if (!quiet)
        {
            return {};
        }
        std::error_code ec;
        // Uses the stored descriptor, since the asio socket gave up its own in Quieten. On failure
        // quiet stays true, and Close still knows who must close it.
        socket.assign(asio::ip::udp::v4(), fd, ec);
        if (ec)
        {
            return ec;
        }
        quiet = false;
        socket.non_blocking(true, ec);
        return {};
    }

    // Must run on the I/O thread. On a closed socket or a failed Wake the handler is called at
    // once, before this returns.
    void StartWait(std::shared_ptr<IReadyHandler> handler)
    {
        if (!IsOpen())
        {
            handler->OnReady(std::make_error_code(std::errc::operation_canceled));
            return;
        }
        if (auto ec = Wake())
        {
            handler->OnReady(ec);
            return;
        }
        // This waits for readability only and takes no data; the handler has to fetch the
        // datagrams itself.
        socket.async_wait(asio::socket_base::wait_read,
                          [handler = std::move(handler)](const std::error_code& ec)
                          { handler->OnReady(Completion(ec)); });
    }

    // Gives a wait aborted by closing the same code as one begun on a closed socket, so handlers
    // need only one test.
    static std::error_code Completion(const std::error_code& ec)
    {
        return ec == asio::error::operation_aborted ? std::make_error_code(std::errc::operation_canceled)
                                                    : ec;
    }

    // Starts (or starts again, sooner) a timed wait. A wait started again makes asio end the
    // earlier one, which then finds its generation old and does nothing.
    static void StartTimedWait(const std::shared_ptr<Impl>& impl, std::shared_ptr<IReadyHandler> handler,
                               std::chrono::microseconds delay)
    {
        // Suppose wait 1 is due in 500 ms and is shortened to 100 ms: the counter becomes 2, wait
        // 1 completes early, sees 1 against 2 and returns, and the handler runs once, for wait 2.
        const std::uint64_t generation = ++impl->waitGeneration;
        impl->waitHandler = handler;
        impl->timer.expires_after(delay);
        // The error code is ignored because it cannot tell a replaced wait from a closed socket;
        // the generation and IsOpen decide instead.
        impl->timer.async_wait(
            [impl, handler = std::move(handler), generation](const std::error_code&)
            {
                if (generation != impl->waitGeneration)
                    return;
                // Cleared before the call, since the handler may start the next timed wait, which
                // sets this field anew.
                impl->waitHandler.reset();
                // Shortened, expired, or the socket closed.
                handler->OnReady(impl->IsOpen() ? std::error_code{}
                                                : std::make_error_code(std::errc::operation_canceled));
            });
    }

    static void ShortenTimedWait(const std::shared_ptr<Impl>& impl, std::chrono::microseconds delay)
    {
        auto handler = impl->waitHandler.lock();
        // A wait is only ever moved forward: with a delay of 50 ms, one due in 200 ms is
        // restarted, one due in 20 ms is left alone. With no wait running, the weak pointer is
        // empty and nothing happens.
        if (handler && impl->timer.expiry() > asio::steady_timer::clock_type::now() + delay)
            StartTimedWait(impl, std::move(handler), delay);
    }

    // True while fd is open but the asio socket does not own it.
    bool quiet = false;
    // Queued sends handed to asio and not yet completed; while above 0, Quieten does nothing.
    int pendingSends = 0;
    // The handler of the timed wait that is running, if one is (its completion holds it);
    // these two are the I/O thread's alone.
    std::weak_ptr<IReadyHandler> waitHandler;
    std::uint64_t waitGeneration = 0;
};

DatagramSocket::DatagramSocket(IoThread& io) : m_impl(std::make_shared<Impl>(io))
{
    std::error_code ec;
    m_impl->socket.open(asio::ip::udp::v4(), ec);
    if (ec)
    {
        throw std::system_error(ec, "socket");
    }
    m_impl->socket.non_blocking(true, ec);
    // Must be set before the option below, because SetOption works through fd and would report a
    // bad descriptor.
    m_impl->fd = m_impl->socket.native_handle();
    // Linux otherwise delivers datagrams of groups joined by other sockets on the machine too;
    // with 0, only this socket's own memberships count.
    m_impl->SetOptionOrThrow(IPPROTO_IP, IP_MULTICAST_ALL, 0, "IP_MULTICAST_ALL");
}

DatagramSocket::~DatagramSocket()
{
    Close();
}

void DatagramSocket::SetReuseAddress(bool on)
{
    // Has to be set before Bind to have an effect on it.
    m_impl->SetOptionOrThrow(SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0, "SO_REUSEADDR");
}

void DatagramSocket::SetReceivePacketInfo(bool on)
{
    // Without this the kernel attaches no packet information, and the info of received datagrams
    // keeps its default values.
    m_impl->SetOptionOrThrow(IPPROTO_IP, IP_PKTINFO, on ? 1 : 0, "IP_PKTINFO");
}

void DatagramSocket::SetUnicastInterface(std::int32_t index)
{
    // This option takes the index in network byte order, unlike the multicast calls here: index 2
    // is passed as 0x02000000 on a little-endian machine.
    const std::uint32_t indexBe = htonl(static_cast<std::uint32_t>(index));
    if (auto ec = m_impl->SetOption(IPPROTO_IP, IP_UNICAST_IF, &indexBe, sizeof(indexBe)))
    {
        throw std::system_error(ec, "IP_UNICAST_IF");
    }
}

void DatagramSocket::SetMulticastInterface(std::int32_t index)
{
    ip_mreqn request{};
    request.imr_ifindex = index;
    if (auto ec = m_impl->SetOption(IPPROTO_IP, IP_MULTICAST_IF, &request, sizeof(request)))
    {
        throw std::system_error(ec, "IP_MULTICAST_IF");
    }
}

std::uint8_t DatagramSocket::Ttl() const
{
    return static_cast<std::uint8_t>(m_impl->GetIntOption(IPPROTO_IP, IP_TTL, "IP_TTL"));
}

void DatagramSocket::SetTtl(std::uint8_t ttl)
{
    // Linux accepts 1 to 255, so 0 throws. The option governs unicast datagrams; multicast ones
    // have a TTL option of their own.
    m_impl->SetOptionOrThrow(IPPROTO_IP, IP_TTL, ttl, "IP_TTL");
}

bool DatagramSocket::MulticastLoopback() const
{
    return m_impl->GetIntOption(IPPROTO_IP, IP_MULTICAST_LOOP, "IP_MULTICAST_LOOP") != 0;
}

void DatagramSocket::SetMulticastLoopback(bool on)
{
    m_impl->SetOptionOrThrow(IPPROTO_IP, IP_MULTICAST_LOOP, on ? 1 : 0, "IP_MULTICAST_LOOP");
}

void DatagramSocket::Bind(SocketAddress address)
{
    // With port 0 the kernel picks a free port, which LocalAddress then reports.
    const sockaddr_in sa = ToSockaddr(address);
    if (auto ec = m_impl->WithFd([&](int s)
                                 { return ::bind(s, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)); }))
    {
        throw std::system_error(ec, "bind");
    }
}

SocketAddress DatagramSocket::LocalAddress() const
{
    sockaddr_in sa{};
    socklen_t size = sizeof(sa);
    if (auto ec =
            m_impl->WithFd([&](int s) { return ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &size); }))
    {
        throw std::system_error(ec, "getsockname");
    }
    return {sa.sin_addr.s_addr, ntohs(sa.sin_port)};
}

std::error_code DatagramSocket::JoinGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex)
{
    const ip_mreqn request = GroupRequest(groupIpBe, interfaceIndex);
    // Failures are returned, not thrown; joining the same group twice on one interface gives
    // EADDRINUSE.
    return m_impl->SetOption(IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof(request));
}

std::error_code DatagramSocket::DropGroup(std::uint32_t groupIpBe, std::int32_t interfaceIndex)
{
    // Group and index must match those of the join, or the kernel finds no membership to drop.
    const ip_mreqn request = GroupRequest(groupIpBe, interfaceIndex);
    return m_impl->SetOption(IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof(request));
}

std::error_code DatagramSocket::JoinSourceGroup(std::uint32_t groupIpBe, std::uint32_t sourceIpBe,
                                                std::uint32_t interfaceIpBe)
{
    const ip_mreq_source request = SourceGroupRequest(groupIpBe, sourceIpBe, interfaceIpBe);
    return m_impl->SetOption(IPPROTO_IP, IP_ADD_SOURCE_MEMBERSHIP, &request, sizeof(request));
}

std::error_code DatagramSocket::DropSourceGroup(std::uint32_t groupIpBe, std::uint32_t sourceIpBe,
                                                std::uint32_t interfaceIpBe)
{
    const ip_mreq_source request = SourceGroupRequest(groupIpBe, sourceIpBe, interfaceIpBe);
    return m_impl->SetOption(IPPROTO_IP, IP_DROP_SOURCE_MEMBERSHIP, &request, sizeof(request));
}

void DatagramSocket::AsyncWaitReadable(std::shared_ptr<IReadyHandler> handler)
{
    // On the I/O thread the wait starts directly, so a closed socket calls the handler before this
    // returns; from other threads it is posted.
    if (m_impl->io.IsCurrentThread())
    {
        m_impl->StartWait(std::move(handler));
        return;
    }
    m_impl->io.Post([impl = m_impl, handler = std::move(handler)]() mutable
                    { impl->StartWait(std::move(handler)); });
}

// Must be called on the I/O thread: it changes the timer, the generation and the quiet flag
// without a lock or a post.
void DatagramSocket::AsyncWaitFor(std::chrono::microseconds delay, std::shared_ptr<IReadyHandler> handler)
{
    if (!m_impl->IsOpen())
    {
        handler->OnReady(std::make_error_code(std::errc::operation_canceled));
        return;
    }
    // Datagrams arriving during the delay stay in the kernel's receive buffer, to be taken
    // together afterwards.
    m_impl->Quieten();
    Impl::StartTimedWait(m_impl, std::move(handler), delay);
}

void DatagramSocket::ShortenWaitFor(std::chrono::microseconds delay)
{
    // Posted because the timer belongs to the I/O thread; the delay counts from the moment this
    // runs there.
    m_impl->io.Post([impl = m_impl, delay] { Impl::ShortenTimedWait(impl, delay); });
}

std::error_code DatagramSocket::TryReceive(std::span<std::byte> buffer, ReceivedDatagram& result)
{
    // A batch of one slot. An empty queue comes back as EAGAIN, and result is then left unchanged.
    ReceiveSlot slot{buffer, {}};
    std::size_t count = 0;
    if (auto ec = TryReceiveMany(std::span(&slot, 1), count))
    {
        return ec;
    }
    result = slot.datagram;
    return {};
}

namespace
{

// The sender, packet information and size of one message a recvmmsg filled.
ReceivedDatagram ToReceived(msghdr& message, std::size_t received, std::size_t bufferSize)
{
    ReceivedDatagram result;
    result.truncated = (message.msg_flags & MSG_TRUNC) != 0;
    // A 2000-byte datagram in a 1500-byte buffer is reported as truncated with size 1500, so size
    // never exceeds what the buffer holds.
    result.size = result.truncated ? bufferSize : received;
    const auto* sender = static_cast<const sockaddr_in*>(message.msg_name);
    // Checked before the fields are used; without a full IPv4 address the sender keeps its default
    // value.
    if (message.msg_namelen >= sizeof(sockaddr_in) && sender->sin_family == AF_INET)
    {
        result.sender = {sender->sin_addr.s_addr, ntohs(sender->sin_port)};
    }
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c))
    {
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO &&
            c->cmsg_len >= CMSG_LEN(sizeof(in_pktinfo)))
        {
            in_pktinfo pktinfo{};
            // Copied out because the control data need not be aligned for in_pktinfo.
            std::memcpy(&pktinfo, CMSG_DATA(c), sizeof(pktinfo));
            result.info.destinationIpBe = pktinfo.ipi_addr.s_addr;
            result.info.interfaceIndex = pktinfo.ipi_ifindex;
        }
    }
    return result;
}

} // namespace

// With 40 slots and 20 datagrams waiting, the first call takes 16, the second asks for 16 and gets
// 4, and the loop ends with count 20. No slots at all give success and count 0.
std::error_code DatagramSocket::TryReceiveMany(std::span<ReceiveSlot> slots, std::size_t& count)
{
    // Batches on the stack: a wake-up's worth without touching the heap; more slots take
    // further calls until one finds fewer than it asked for.
    constexpr std::size_t cMaxBatch = 16;
    struct Control
    {
        // Room for exactly one packet information record, aligned because the kernel's headers are
        // read in place.
        alignas(cmsghdr) std::byte bytes[CMSG_SPACE(sizeof(in_pktinfo))];
    };
    std::array<sockaddr_in, cMaxBatch> senders{};
    std::array<Control, cMaxBatch> controls{};
    std::array<iovec, cMaxBatch> iovs{};
    std::array<mmsghdr, cMaxBatch> messages{};

    count = 0;
    while (count < slots.size())
    {
        const std::span<ReceiveSlot> part = slots.subspan(count, std::min(slots.size() - count, cMaxBatch));
        for (std::size_t i = 0; i < part.size(); ++i)
        {
            iovs[i] = {part[i].buffer.data(), part[i].buffer.size()};
            // Every round fills the headers afresh, since recvmmsg overwrites the name length,
            // control length and flags.
            messages[i] = {};
            msghdr& message = messages[i].msg_hdr;
            message.msg_name = &senders[i];
            message.msg_namelen = sizeof(sockaddr_in);
            message.msg_iov = &iovs[i];
            message.msg_iovlen = 1;
            message.msg_control = controls[i].bytes;
            message.msg_controllen = sizeof(controls[i].bytes);
        }
        int received = -1;
        if (auto ec = m_impl->WithFd(
                [&](int s)
                {
                    received = ::recvmmsg(s, messages.data(), static_cast<unsigned>(part.size()),
                                          MSG_DONTWAIT, nullptr);
                    // WithFd takes anything but 0 as failure, so the count travels through
                    // received instead.
                    return received < 0 ? -1 : 0;
                }))
        {
            // What was taken before stands; the failure shows at the next call.
            return count > 0 ? std::error_code{} : ec;
        }
        const auto taken = static_cast<std::size_t>(received);
        for (std::size_t i = 0; i < taken; ++i)
        {
            part[i].datagram = ToReceived(messages[i].msg_hdr, messages[i].msg_len, part[i].buffer.size());
        }
        count += taken;
        // A short batch means the queue ran empty. After a full one the loop asks again, and an
        // EAGAIN then still ends in success, as count is above 0.
        if (taken < part.size())
        {
            break;
        }
    }
    return {};
}

std::error_code DatagramSocket::TrySendTo(std::span<const std::byte> data, SocketAddress destination)
{
    const sockaddr_in sa = ToSockaddr(destination);
    return m_impl->WithFd(
        [&](int s)
        {
            // UDP sends a datagram whole or not at all, so a non-negative result needs no
            // comparison with the size. A full send buffer gives EAGAIN instead of blocking.
            const ssize_t sent = ::sendto(s, data.data(), data.size(), MSG_DONTWAIT,
                                          reinterpret_cast<const sockaddr*>(&sa), sizeof(sa));
            return sent < 0 ? -1 : 0;
        });
}

// The bytes are not copied: the caller keeps them alive and unchanged until done has been called.
// That happens on the I/O thread, on failure as well.
void DatagramSocket::AsyncSendTo(std::span<const std::byte> data, SocketAddress destination,
                                 std::function<void(std::error_code)> done)
{
    m_impl->io.Post(
        [impl = m_impl, data, destination, done = std::move(done)]() mutable
        {
            if (!impl->IsOpen())
            {
                done(std::make_error_code(std::errc::operation_canceled));
                return;
            }
            if (auto ec = impl->Wake())
            {
                done(ec);
                return;
            }
            ++impl->pendingSends;
            impl->socket.async_send_to(asio::buffer(data.data(), data.size()), ToEndpoint(destination),
                                       [impl, done = std::move(done)](const std::error_code& ec, std::size_t)
                                       {
                                           // Lowered before done runs, so that done may start a
                                           // timed wait and have the descriptor quietened.
                                           --impl->pendingSends;
                                           done(ec);
                                       });
        });
}

// Closes once; a second call finds fd at -1 and changes nothing. From another thread it blocks
// until the aborted waits have been handled.
void DatagramSocket::Close()
{
    const auto closeNow = [impl = m_impl.get()]
    {
        // Waits for direct calls in progress and keeps new ones out until fd is -1.
        std::unique_lock lock(impl->fdMutex);
        if (impl->fd < 0)
        {
            return;
        }
        std::error_code ignored;
        // A quiet descriptor is not owned by the asio socket, so closing that would leave it open.
        if (impl->quiet)
        {
            ::close(impl->fd);
            impl->quiet = false;
        }
        else
        {
            impl->socket.close(ignored);
        }
        // The cancelled timed wait keeps its generation, so its handler still runs and, finding fd
        // at -1, reports operation_canceled.
        impl->timer.cancel();
        impl->fd = -1;
    };
    // Waiting on the I/O thread for itself would never end, and a stopped one would never run the
    // post.
    if (m_impl->io.IsCurrentThread() || !m_impl->io.IsRunning())
    {
        closeNow();
        return;
    }
    // The close queues the aborted waits on the I/O thread; a handler queued right after it
    // runs once they have all been handled.
    std::promise<void> done;
    auto finished = done.get_future();
    m_impl->io.Post(
        [&, closeNow]
        {
            closeNow();
            asio::post(m_impl->io.Context(), [&] { done.set_value(); });
        });
    // The posted functions use this call's locals by reference, so it must not return before both
    // have run.
    finished.wait();
}

bool DatagramSocket::IsOpen() const
{
    std::shared_lock lock(m_impl->fdMutex);
    return m_impl->fd >= 0;
}

} // namespace Platform
