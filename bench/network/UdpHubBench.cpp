// The hub's receive path on loopback against a raw socket loop, from 1, 16 and 256 sources, each
// routed to its own receiver. Beside throughput each reports the receiving thread's CPU per
// datagram (its CLOCK_THREAD_CPUTIME_ID), the figure that matters with hundreds of devices.
// Sends are paced in windows that the receiver drains before the next one leaves, so the kernel
// drops nothing and the receiver, not the sender, is measured. HubOverRaw/N alternates the two
// and gives their ratio, HubOverPacedRaw/N the same against a raw loop that paces and drains as
// the hub does; HubReceive/N and RawRecvmmsg/N give each alone with its throughput.
#include "platform/DatagramSocket.h"
#include "platform/INetworkInterfaceSource.h"
#include "platform/IoThread.h"
#include "support/MemorySettings.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/NetworkSettings.h"
#include "vt/network/UdpHub.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace
{

using Vt::Network::UdpHub;

constexpr std::uint64_t cWindow = 64;
constexpr std::size_t cPayloadSize = 64; // the size of a typical status packet

class NoInterfaces : public Platform::INetworkInterfaceSource
{
public:
    std::vector<Platform::NetworkInterfaceInfo> Enumerate() override { return {}; }
    void Watch(std::function<void()>) override {}
    void StopWatching() override {}
};

std::int64_t CpuNs(clockid_t clock)
{
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

clockid_t IoThreadClock()
{
    std::promise<clockid_t> clock;
    Platform::IoThread::Shared().Post(
        [&]
        {
            clockid_t id{};
            ::pthread_getcpuclockid(::pthread_self(), &id);
            clock.set_value(id);
        });
    return clock.get_future().get();
}

class CountingReceiver : public Vt::Network::IUdpReceiver
{
public:
    explicit CountingReceiver(std::atomic<std::uint64_t>& count) : m_count(count) {}
    void OnReceived(const Vt::Network::Datagram& datagram) override
    {
        benchmark::DoNotOptimize(datagram.AsBytes().data());
        m_count.fetch_add(1, std::memory_order_release);
    }

private:
    std::atomic<std::uint64_t>& m_count;
};

// One hub for the whole program, as in the application.
UdpHub& TheHub()
{
    static std::unique_ptr<UdpHub> s_hub = []
    {
        Vt::Lib::AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        auto& setter = Vt::Lib::AppSettings::Initialise();
        Vt::Network::NetworkSettings::Initialise(setter);
        std::uint16_t port = 0;
        {
            Platform::DatagramSocket probe(Platform::IoThread::Shared());
            probe.Bind({0, 0});
            port = probe.LocalAddress().port;
        }
        Vt::Network::NetworkSettings::SetMulticastPort(port, setter);
        Vt::Network::NetworkInterfaces::Initialise(std::make_shared<NoInterfaces>());
        return std::make_unique<UdpHub>(std::make_shared<Vt::Network::SaeaPool>(5, 40), 5, 5);
    }();
    return *s_hub;
}

// The sending side: one socket per source address 127.0.x.y, sending in turn.
class Sources
{
public:
    explicit Sources(std::uint32_t count)
    {
        for (std::uint32_t i = 0; i < count; ++i)
        {
            const std::string address =
                "127.0." + std::to_string(10 + i / 250) + "." + std::to_string(1 + i % 250);
            m_addresses.push_back(::inet_addr(address.c_str()));
            m_peers.push_back(std::make_unique<Platform::DatagramSocket>(Platform::IoThread::Shared()));
            m_peers.back()->Bind({m_addresses.back(), 0});
        }
    }

    const std::vector<std::uint32_t>& Addresses() const { return m_addresses; }

    // Sends one window and waits until `received` shows it all arrived; false with the reason
    // set on the state when it did not.
    bool SendWindow(benchmark::State& state, Platform::SocketAddress to,
                    const std::atomic<std::uint64_t>& received)
    {
        for (std::uint64_t i = 0; i < cWindow; ++i)
        {
            if (const auto ec = m_peers[m_next]->TrySendTo(m_payload, to))
            {
                state.SkipWithError(("send failed: " + ec.message()).c_str());
                return false;
            }
            ++m_sent;
            m_next = (m_next + 1) % m_peers.size();
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (received.load(std::memory_order_acquire) < m_sent)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                state.SkipWithError("datagrams lost");
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    std::uint64_t Sent() const { return m_sent; }

private:
    std::vector<std::uint32_t> m_addresses;
    std::vector<std::unique_ptr<Platform::DatagramSocket>> m_peers;
    std::vector<std::byte> m_payload = std::vector<std::byte>(cPayloadSize, std::byte{0x5A});
    std::uint64_t m_sent = 0;
    std::size_t m_next = 0;
};

void Report(benchmark::State& state, std::uint64_t datagrams, std::int64_t cpuNs)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(datagrams));
    state.counters["cpu_ns_per_datagram"] =
        datagrams == 0 ? 0.0 : static_cast<double>(cpuNs) / static_cast<double>(datagrams);
}

void HubReceive(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    UdpHub& hub = TheHub();
    const clockid_t ioClock = IoThreadClock();
    const auto hubEp = hub.LocalEndpoint(UdpHub::SocketId::UnicastPri);
    const Platform::SocketAddress to{::inet_addr("127.0.0.1"), hubEp.Port()};

    std::atomic<std::uint64_t> received{0};
    Sources sources(count);
    std::vector<std::shared_ptr<CountingReceiver>> receivers;
    for (const std::uint32_t address : sources.Addresses())
    {
        receivers.push_back(std::make_shared<CountingReceiver>(received));
        hub.Subscribe(address, receivers.back());
    }

    const std::int64_t cpuStart = CpuNs(ioClock);
    for (auto _ : state)
    {
        if (!sources.SendWindow(state, to, received))
            break;
    }
    Report(state, sources.Sent(), CpuNs(ioClock) - cpuStart);
    for (std::size_t i = 0; i < receivers.size(); ++i)
        hub.Unsubscribe(sources.Addresses()[i], receivers[i].get());
}

// The baseline: a thread of its own in recvmmsg on a socket set up as the hub's (bound on
// loopback, packet information on), looking each sender up in a map as the hub does. Unpaced it
// wakes on every arrival and reads what is there; paced it waits and drains as the hub's
// receive does: a wake-up takes up to cMaxPerWakeup datagrams, and while they keep coming
// faster than the pace the next ones are taken together a pace later.
class RawLoop
{
public:
    enum class Pacing
    {
        None,
        AsTheHub
    };

    RawLoop(const std::vector<std::uint32_t>& sources, Pacing pacing) : m_pacing(pacing)
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        ::setsockopt(m_fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = ::inet_addr("127.0.0.1");
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
        socklen_t size = sizeof sa;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &size);
        m_address = {sa.sin_addr.s_addr, ntohs(sa.sin_port)};
        if (::pipe(m_stop.data()) != 0)
            throw std::system_error(errno, std::system_category(), "pipe");
        for (const std::uint32_t source : sources)
            m_clients.emplace(source, 0);
        std::promise<clockid_t> clock;
        m_thread = std::thread(
            [this, &clock]
            {
                clockid_t id{};
                ::pthread_getcpuclockid(::pthread_self(), &id);
                clock.set_value(id);
                Run();
            });
        m_clock = clock.get_future().get();
    }

    ~RawLoop()
    {
        const char stop = 1;
        [[maybe_unused]] const auto written = ::write(m_stop[1], &stop, 1);
        m_thread.join();
        ::close(m_fd);
        ::close(m_stop[0]);
        ::close(m_stop[1]);
    }

    Platform::SocketAddress Address() const { return m_address; }
    const std::atomic<std::uint64_t>& Received() const { return m_received; }
    clockid_t Clock() const { return m_clock; }

private:
    static constexpr unsigned cBatch = 64;
    static constexpr std::size_t cBufferSize = 1500;
    // As the hub's receive: the most a wake-up takes, and the pace.
    static constexpr unsigned cMaxPerWakeup = 64;
    static constexpr int cPaceMs = 20;

    void Run()
    {
        std::array<pollfd, 2> fds{pollfd{m_fd, POLLIN, 0}, pollfd{m_stop[0], POLLIN, 0}};
        bool paced = false;
        auto lastWakeup = std::chrono::steady_clock::time_point{};
        for (;;)
        {
            // A paced wait is a wait for the time alone, as the hub's timer is.
            const int polled = paced ? ::poll(&fds[1], 1, cPaceMs) : ::poll(fds.data(), fds.size(), -1);
            if (polled < 0 || (fds[1].revents & POLLIN) != 0)
                return;
            if (m_pacing == Pacing::None)
            {
                Drain(cBatch);
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            const bool soonAfterLast = now - lastWakeup < std::chrono::milliseconds(cPaceMs);
            lastWakeup = now;
            const unsigned taken = Drain(cMaxPerWakeup);
            paced = taken > 0 && taken < cMaxPerWakeup && (paced || soonAfterLast);
        }
    }

    // Reads what is waiting, up to most datagrams, in as few calls as the batch allows.
    unsigned Drain(unsigned most)
    {
        unsigned taken = 0;
        while (taken < most)
        {
            const unsigned batch = std::min(cBatch, most - taken);
            for (unsigned i = 0; i < batch; ++i)
            {
                m_iovs[i] = {m_buffers[i].data(), m_buffers[i].size()};
                m_messages[i].msg_hdr = {};
                m_messages[i].msg_hdr.msg_name = &m_senders[i];
                m_messages[i].msg_hdr.msg_namelen = sizeof(sockaddr_in);
                m_messages[i].msg_hdr.msg_iov = &m_iovs[i];
                m_messages[i].msg_hdr.msg_iovlen = 1;
                m_messages[i].msg_hdr.msg_control = m_controls[i].data();
                m_messages[i].msg_hdr.msg_controllen = m_controls[i].size();
            }
            const int n = ::recvmmsg(m_fd, m_messages.data(), batch, MSG_DONTWAIT, nullptr);
            if (n <= 0)
                break;
            for (int i = 0; i < n; ++i)
            {
                const auto it = m_clients.find(m_senders[static_cast<unsigned>(i)].sin_addr.s_addr);
                if (it != m_clients.end())
                    ++it->second;
                benchmark::DoNotOptimize(m_buffers[static_cast<unsigned>(i)].data());
            }
            m_received.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_release);
            taken += static_cast<unsigned>(n);
            if (static_cast<unsigned>(n) < batch)
                break; // drained
        }
        return taken;
    }

    Pacing m_pacing;
    int m_fd = -1;
    std::array<int, 2> m_stop{-1, -1};
    Platform::SocketAddress m_address;
    std::unordered_map<std::uint32_t, std::uint64_t> m_clients;
    std::vector<std::array<std::byte, cBufferSize>> m_buffers =
        std::vector<std::array<std::byte, cBufferSize>>(cBatch);
    std::array<sockaddr_in, cBatch> m_senders{};
    std::array<iovec, cBatch> m_iovs{};
    std::array<mmsghdr, cBatch> m_messages{};
    alignas(cmsghdr) std::array<std::array<std::byte, CMSG_SPACE(sizeof(in_pktinfo))>, cBatch> m_controls{};
    std::atomic<std::uint64_t> m_received{0};
    clockid_t m_clock{};
    std::thread m_thread;
};

void RawRecvmmsg(benchmark::State& state)
{
    Sources sources(static_cast<std::uint32_t>(state.range(0)));
    RawLoop loop(sources.Addresses(), RawLoop::Pacing::None);
    const std::int64_t cpuStart = CpuNs(loop.Clock());
    for (auto _ : state)
    {
        if (!sources.SendWindow(state, loop.Address(), loop.Received()))
            break;
    }
    Report(state, sources.Sent(), CpuNs(loop.Clock()) - cpuStart);
}

// Both receivers in one loop, a window to each in turn, so the load of the machine falls on
// both alike: "cpu_ratio" is the hub's receive CPU per datagram over the raw loop's. Against
// the unpaced loop the ratio mostly measures the pacing (the hub takes many datagrams a
// wake-up); against the loop paced as the hub it measures the hub's own work.
void Compare(benchmark::State& state, RawLoop::Pacing pacing)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    UdpHub& hub = TheHub();
    const clockid_t ioClock = IoThreadClock();
    const auto hubEp = hub.LocalEndpoint(UdpHub::SocketId::UnicastPri);
    const Platform::SocketAddress toHub{::inet_addr("127.0.0.1"), hubEp.Port()};

    std::atomic<std::uint64_t> received{0};
    Sources hubSources(count);
    std::vector<std::shared_ptr<CountingReceiver>> receivers;
    for (const std::uint32_t address : hubSources.Addresses())
    {
        receivers.push_back(std::make_shared<CountingReceiver>(received));
        hub.Subscribe(address, receivers.back());
    }
    Sources rawSources(count);
    RawLoop loop(rawSources.Addresses(), pacing);

    std::int64_t hubCpu = 0;
    std::int64_t rawCpu = 0;
    for (auto _ : state)
    {
        const std::int64_t hubStart = CpuNs(ioClock);
        if (!hubSources.SendWindow(state, toHub, received))
            break;
        hubCpu += CpuNs(ioClock) - hubStart;
        const std::int64_t rawStart = CpuNs(loop.Clock());
        if (!rawSources.SendWindow(state, loop.Address(), loop.Received()))
            break;
        rawCpu += CpuNs(loop.Clock()) - rawStart;
    }
    const auto perDatagram = [](std::int64_t cpu, std::uint64_t n)
    { return n == 0 ? 0.0 : static_cast<double>(cpu) / static_cast<double>(n); };
    const double hubNs = perDatagram(hubCpu, hubSources.Sent());
    const double rawNs = perDatagram(rawCpu, rawSources.Sent());
    state.counters["hub_cpu_ns"] = hubNs;
    state.counters["raw_cpu_ns"] = rawNs;
    state.counters["cpu_ratio"] = rawNs > 0 ? hubNs / rawNs : 0.0;
    for (std::size_t i = 0; i < receivers.size(); ++i)
        hub.Unsubscribe(hubSources.Addresses()[i], receivers[i].get());
}

void HubOverRaw(benchmark::State& state)
{
    Compare(state, RawLoop::Pacing::None);
}

void HubOverPacedRaw(benchmark::State& state)
{
    Compare(state, RawLoop::Pacing::AsTheHub);
}

BENCHMARK(HubReceive)->Arg(1)->Arg(16)->Arg(256)->UseRealTime();
BENCHMARK(RawRecvmmsg)->Arg(1)->Arg(16)->Arg(256)->UseRealTime();
BENCHMARK(HubOverRaw)->Arg(1)->Arg(16)->Arg(256)->UseRealTime();
BENCHMARK(HubOverPacedRaw)->Arg(1)->Arg(16)->Arg(256)->UseRealTime();

} // namespace
