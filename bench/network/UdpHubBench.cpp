// The hub's receive path on loopback: datagrams per second from 1 and from 256 subscribed
// sources, each routed to its own receiver. Sends are paced in windows so the kernel drops
// nothing and the figure is the hub's, not the socket buffer's.
#include "platform/DatagramSocket.h"
#include "platform/INetworkInterfaceSource.h"
#include "platform/IoThread.h"
#include "support/MemorySettings.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/NetworkSettings.h"
#include "vt/network/UdpHub.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Vt::Network::UdpHub;

class NoInterfaces : public Platform::INetworkInterfaceSource
{
public:
    std::vector<Platform::NetworkInterfaceInfo> Enumerate() override { return {}; }
    void Watch(std::function<void()>) override {}
    void StopWatching() override {}
};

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

void BM_HubReceive(benchmark::State& state)
{
    const auto sources = static_cast<std::uint32_t>(state.range(0));
    constexpr std::uint64_t cWindow = 64;
    UdpHub& hub = TheHub();
    const auto hubEp = hub.LocalEndpoint(UdpHub::SocketId::UnicastPri);
    const Platform::SocketAddress to{::inet_addr("127.0.0.1"), hubEp.Port()};

    std::atomic<std::uint64_t> received{0};
    std::vector<std::unique_ptr<Platform::DatagramSocket>> peers;
    std::vector<std::shared_ptr<CountingReceiver>> receivers;
    std::vector<std::uint32_t> addresses;
    for (std::uint32_t i = 0; i < sources; ++i)
    {
        const std::string address =
            "127.0." + std::to_string(10 + i / 250) + "." + std::to_string(1 + i % 250);
        addresses.push_back(::inet_addr(address.c_str()));
        peers.push_back(std::make_unique<Platform::DatagramSocket>(Platform::IoThread::Shared()));
        peers.back()->Bind({addresses.back(), 0});
        receivers.push_back(std::make_shared<CountingReceiver>(received));
        hub.Subscribe(addresses.back(), receivers.back());
    }

    std::vector<std::byte> payload(64, std::byte{0x5A}); // the size of a typical status packet
    std::uint64_t sent = 0;
    std::uint32_t next = 0;
    for (auto _ : state)
    {
        for (std::uint64_t i = 0; i < cWindow; ++i)
        {
            if (const auto ec = peers[next]->TrySendTo(payload, to))
            {
                state.SkipWithError(("send failed: " + ec.message()).c_str());
                break;
            }
            ++sent;
            next = (next + 1) % sources;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (received.load(std::memory_order_acquire) < sent)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                state.SkipWithError("datagrams lost");
                break;
            }
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(sent));
    for (std::uint32_t i = 0; i < sources; ++i)
    {
        hub.Unsubscribe(addresses[i], receivers[i].get());
    }
}

BENCHMARK(BM_HubReceive)->Arg(1)->Arg(256)->UseRealTime();

} // namespace
