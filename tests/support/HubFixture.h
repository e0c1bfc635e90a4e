#pragma once
// A UDP hub on loopback with everything it stands on: settings in memory, the interface list
// of a described machine, a manual UI dispatcher and a captured log. Each fixture takes a free
// multicast port of its own, so hub tests running side by side never hear each other.
#include "support/FakeInterfaceSource.h"
#include "support/Loopback.h"
#include "support/ManualDispatcher.h"
#include "support/MemorySettings.h"
#include "support/RecordingLog.h"
#include "vt/common/UiContext.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/NetworkSettings.h"
#include "vt/network/UdpHub.h"

#include <gtest/gtest.h>

namespace TestSupport
{

inline std::uint16_t FreeUdpPort()
{
    Platform::DatagramSocket probe(Platform::IoThread::Shared());
    probe.Bind({0, 0});
    return probe.LocalAddress().port;
}

class HubFixture : public ::testing::Test
{
protected:
    using Hub = Vt::Network::UdpHub;
    using SocketId = Vt::Network::UdpHub::SocketId;

    HubFixture()
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        Vt::Lib::AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        m_setter = &Vt::Lib::AppSettings::Initialise();
        Vt::Network::NetworkSettings::Initialise(*m_setter);
        m_setter->Initialise<std::int32_t>("meterRangeDb", 60, 40, 80);
        m_port = FreeUdpPort();
        Vt::Network::NetworkSettings::SetMulticastPort(m_port, *m_setter);
        m_source->Set({LoopbackAsEthernet()});
    }

    ~HubFixture() override
    {
        m_hub.reset();
        Vt::Network::NetworkInterfaces::Shutdown();
        // The next test of the binary runs its UI work inline again unless it sets a queue.
        Vt::Common::UiContext::Initialise(nullptr);
    }

    // Lists the described interfaces and starts the hub (5 + 5 receives, as at start-up).
    Hub& StartHub()
    {
        Vt::Network::NetworkInterfaces::Initialise(m_source);
        m_hub = std::make_unique<Hub>(m_pool, 5, 5);
        return *m_hub;
    }

    // Where a peer on loopback reaches one of the hub's sockets.
    Platform::SocketAddress At(SocketId id) const
    {
        const auto ep = m_hub->LocalEndpoint(id);
        return {ep.IpBe() == 0 ? Ip("127.0.0.1") : ep.IpBe(), ep.Port()};
    }

    static std::int32_t LoIndex() { return LoopbackAsEthernet().index; }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<TestSupport::RecordingLog> m_log = TestSupport::RecordingLog::Install();
    std::shared_ptr<FakeInterfaceSource> m_source = std::make_shared<FakeInterfaceSource>();
    std::shared_ptr<Vt::Network::SaeaPool> m_pool = std::make_shared<Vt::Network::SaeaPool>(5, 40);
    Vt::Lib::AppSettings::ISetter* m_setter = nullptr;
    std::uint16_t m_port = 0;
    std::unique_ptr<Hub> m_hub;
};

} // namespace TestSupport
