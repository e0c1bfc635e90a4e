// The hub over real UDP on loopback: routing, sends, rebuilds and group membership.
#include "support/HubFixture.h"

#include "vt/lib/Conversions.h"

namespace
{

using namespace TestSupport;
using Vt::Common::Endpoint;
using Vt::Network::InterfaceSelectionMode;
using Vt::Network::NetworkInterfaces;
using Vt::Network::NetworkSettings;

class UdpHubTest : public HubFixture
{
};

// Turns the recorded payloads into strings in their recorded order, so one comparison checks both
// content and order.
std::vector<std::string> Texts(const RecordingReceiver& receiver)
{
    std::vector<std::string> texts;
    for (const auto& entry : receiver.Entries())
    {
        texts.emplace_back(entry.bytes.begin(), entry.bytes.end());
    }
    return texts;
}

TEST_F(UdpHubTest, RoutesEachSourceToItsOwnReceiverAndDropsStrangers)
{
    auto& hub = StartHub();
    auto first = std::make_shared<RecordingReceiver>();
    auto second = std::make_shared<RecordingReceiver>();
    ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.2"), first));
    ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.3"), second));

    Peer a("127.0.0.2");
    Peer b("127.0.0.3");
    Peer stranger("127.0.0.4");
    const auto to = At(SocketId::UnicastPri);
    // The stranger sends first in each round and all three peers use the same socket. Once a2 and
    // b2 have arrived, its datagrams have been handled too, so the exact lists below also show
    // that none leaked through.
    for (int i = 0; i < 3; ++i)
    {
        stranger.SendTo(Text("stranger"), to);
        a.SendTo(Text("a" + std::to_string(i)), to);
        b.SendTo(Text("b" + std::to_string(i)), to);
    }
    ASSERT_TRUE(first->WaitForCount(3));
    ASSERT_TRUE(second->WaitForCount(3));
    EXPECT_EQ(Texts(*first), (std::vector<std::string>{"a0", "a1", "a2"}));
    EXPECT_EQ(Texts(*second), (std::vector<std::string>{"b0", "b1", "b2"}));
    // Subscriptions name only an address, but the recorded sender also carries the peer's source
    // port.
    EXPECT_EQ(first->Entries()[0].sender, Endpoint(Ip("127.0.0.2"), a.Address().port));
}

TEST_F(UdpHubTest, OneReceiverPerAddressAndOnlyItMayLeave)
{
    auto& hub = StartHub();
    auto first = std::make_shared<RecordingReceiver>();
    auto second = std::make_shared<RecordingReceiver>();
    // Serves to prove that something did not arrive: once a later datagram on the same socket
    // reaches this receiver, the earlier ones have been dealt with.
    auto marker = std::make_shared<RecordingReceiver>();
    EXPECT_FALSE(hub.Subscribe(0, first));
    EXPECT_TRUE(m_log->Contains("UDP Hub refused subscription for 0.0.0.0"));
    ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.2"), first));
    EXPECT_FALSE(hub.Subscribe(Ip("127.0.0.2"), second));
    ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.3"), marker));

    Peer a("127.0.0.2");
    Peer b("127.0.0.3");
    const auto to = At(SocketId::UnicastPri);
    // Leaving takes both the address and the receiver that holds it, so a refused subscriber
    // cannot remove the one in place.
    hub.Unsubscribe(Ip("127.0.0.2"), second.get()); // not its entry: nothing happens
    a.SendTo(Text("one"), to);
    ASSERT_TRUE(first->WaitForCount(1));

    hub.Unsubscribe(Ip("127.0.0.2"), first.get());
    a.SendTo(Text("two"), to);
    b.SendTo(Text("marker"), to); // same socket, so it is handled after "two"
    ASSERT_TRUE(marker->WaitForCount(1));
    EXPECT_EQ(Texts(*first), std::vector<std::string>{"one"});
    EXPECT_EQ(second->Count(), 0u);

    // A receiver that died without unsubscribing neither crashes the hub nor blocks its address.
    {
        auto transient = std::make_shared<RecordingReceiver>();
        // The hub does not keep its receivers alive, so this one is gone at the end of the block
        // while its address was never unsubscribed.
        ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.2"), transient));
    }
    a.SendTo(Text("nobody"), to);
    b.SendTo(Text("marker"), to);
    ASSERT_TRUE(marker->WaitForCount(2));
    // The same call was refused above while the first receiver was subscribed. It succeeds here
    // because an entry whose receiver has died does not count as taken.
    EXPECT_TRUE(hub.Subscribe(Ip("127.0.0.2"), second));
    a.SendTo(Text("three"), to);
    ASSERT_TRUE(second->WaitForCount(1));
    EXPECT_EQ(Texts(*second), std::vector<std::string>{"three"});
}

TEST_F(UdpHubTest, SendGoesOutOnceOnEachUnicastSocket)
{
    auto& hub = StartHub();
    Peer device("127.0.0.9");
    const Endpoint to(device.Address().ipBe, device.Address().port);

    hub.Send(Text("all"), to);
    auto got = device.Receive();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->meta.sender.port, At(SocketId::UnicastPri).port);

    NetworkSettings::SetInterfaceSelectionMode(InterfaceSelectionMode::Selected, *m_setter);
    NetworkSettings::SetPrimaryInterfaceIndex(LoIndex(), *m_setter);
    // Both sides use the loopback interface, which the setters permit. The two unicast sockets
    // then share an address and can be told apart only by their ports.
    NetworkSettings::SetSecondaryInterfaceIndex(LoIndex(), *m_setter);
    ASSERT_NE(hub.LocalEndpoint(SocketId::UnicastSec).Port(), 0);

    hub.Send(Text("both"), to);
    std::vector<std::uint16_t> fromPorts;
    for (int i = 0; i < 2; ++i)
    {
        got = device.Receive();
        ASSERT_TRUE(got);
        EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), "both");
        fromPorts.push_back(got->meta.sender.port);
    }
    // The ports are asked for after the last settings change, because each change rebuilds the
    // sockets. The order matters too: the primary copy goes out before the secondary one.
    EXPECT_EQ(fromPorts,
              (std::vector<std::uint16_t>{At(SocketId::UnicastPri).port, At(SocketId::UnicastSec).port}));
    EXPECT_FALSE(device.Receive(std::chrono::milliseconds(0))) << "no third copy";
}

TEST_F(UdpHubTest, SelectedModeBuildsOnlyTheSidesThatHaveAnAddress)
{
    // Set before StartHub, so the hub's first build already runs in Selected mode.
    NetworkSettings::SetInterfaceSelectionMode(InterfaceSelectionMode::Selected, *m_setter);
    NetworkSettings::SetPrimaryInterfaceIndex(LoIndex(), *m_setter);
    auto& hub = StartHub();
    const std::string lo = std::to_string(LoIndex());
    EXPECT_TRUE(m_log->Contains("Interface " + lo + " is 127.0.0.1"));
    EXPECT_EQ(hub.LocalEndpoint(SocketId::UnicastPri).IpBe(), Ip("127.0.0.1"));
    // Unlike the unicast socket, which is bound to the interface's own address, the multicast
    // socket is bound to the wildcard address and the group port. The group membership is what
    // ties it to the interface.
    EXPECT_EQ(hub.LocalEndpoint(SocketId::MulticastPri), Endpoint(0, m_port));
    EXPECT_TRUE(hub.LocalEndpoint(SocketId::UnicastSec).Empty());
    EXPECT_TRUE(hub.LocalEndpoint(SocketId::MulticastSec).Empty());
    EXPECT_TRUE(m_log->Contains("Primary MC socket joined group 239.254.50.123 on interface " + lo));

    m_log->Clear();
    // Neither index has an address here, so the rebuild leaves both sides without sockets. A
    // missing secondary address is logged as 255.255.255.255.
    NetworkSettings::SetPrimaryInterfaceIndex(42, *m_setter);
    NetworkSettings::SetSecondaryInterfaceIndex(43, *m_setter);
    EXPECT_TRUE(m_log->Contains("Interface 42 has no IP address"));
    EXPECT_TRUE(m_log->Contains("Secondary interface 43 is 255.255.255.255"));
    EXPECT_TRUE(m_log->Contains("Secondary interface 43 has no IP address"));
    for (auto id :
         {SocketId::UnicastPri, SocketId::MulticastPri, SocketId::UnicastSec, SocketId::MulticastSec})
    {
        EXPECT_TRUE(hub.LocalEndpoint(id).Empty());
    }
    // With no socket to send from, Send does nothing instead of throwing.
    EXPECT_NO_THROW(hub.Send(Text("nowhere"), Endpoint(Ip("127.0.0.9"), 9)));
}

TEST_F(UdpHubTest, RebuildsOnNetworkKeysOnlyAndKeepsSubscriptions)
{
    auto& hub = StartHub();
    auto receiver = std::make_shared<RecordingReceiver>();
    ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.2"), receiver));

    m_log->Clear();
    // The hub is told of this change as well and has to ignore it by its key. Rebuilding happens
    // inside the Set call, so an empty log can be checked at once.
    m_setter->Set<std::int32_t>("meterRangeDb", 80);
    EXPECT_TRUE(m_log->Lines().empty()) << "other keys change nothing";

    const std::uint16_t newPort = FreeUdpPort();
    NetworkSettings::SetMulticastPort(newPort, *m_setter);
    EXPECT_EQ(m_log->StartingWith("UDP Hub"),
              (std::vector<std::string>{"UDP Hub stopped", "UDP Hub started"}));
    EXPECT_TRUE(m_log->Contains("Primary UC socket closing (RX: 5, TX: 0)"));
    EXPECT_TRUE(m_log->Contains("Primary MC socket closing (RX: 5, TX: 0)"));
    EXPECT_EQ(hub.LocalEndpoint(SocketId::MulticastPri).Port(), newPort);
    // The two new sockets hold 5 receive objects each, which makes 10. Had the old pair kept
    // theirs, the balance would be 20.
    EXPECT_EQ(m_pool->Balance(), 10) << "the old sockets handed their receive objects back";

    Peer device("127.0.0.2");
    // The subscription was made before the rebuild and is not renewed. The target address is
    // fetched again because the unicast socket was rebuilt as well.
    device.SendTo(Text("still here"), At(SocketId::UnicastPri));
    ASSERT_TRUE(receiver->WaitForCount(1));
}

TEST_F(UdpHubTest, JoinsTheGroupOnInterfacesAsTheyComeAndGo)
{
    auto& hub = StartHub();
    const std::string joined =
        "Primary MC socket joined group 239.254.50.123 on interface " + std::to_string(LoIndex());
    const std::string dropped =
        "Primary MC socket dropped group 239.254.50.123 on interface " + std::to_string(LoIndex());
    EXPECT_EQ(m_log->Count(joined), 1u);

    auto receiver = std::make_shared<RecordingReceiver>();
    ASSERT_TRUE(hub.Subscribe(Ip("127.0.0.1"), receiver));
    Peer device("127.0.0.1");
    device.Socket().SetMulticastInterface(LoIndex());
    device.Socket().SetMulticastLoopback(true);
    const Platform::SocketAddress group{Vt::Lib::Conversions::ToIpBe("239.254.50.123"), m_port};
    device.SendTo(Text("status"), group);
    ASSERT_TRUE(receiver->WaitForCount(1));
    // The recorded destination is the group address, not the address of the interface, which shows
    // that the datagram came in as multicast.
    EXPECT_EQ(receiver->Entries()[0].info.destinationIpBe, group.ipBe);

    // Only the reported interface list is emptied; the real loopback interface stays up.
    // DetectChanges compares the list with what was known and has the hub leave the group before
    // it returns.
    m_source->Set({});
    NetworkInterfaces::DetectChanges();
    EXPECT_EQ(m_log->Count(dropped), 1u);
    m_source->Set({LoopbackAsEthernet()});
    NetworkInterfaces::DetectChanges();
    // One join from the start and one from the interface coming back. The datagram that follows
    // shows that the renewed membership really receives, beyond what the log says.
    EXPECT_EQ(m_log->Count(joined), 2u);
    device.SendTo(Text("again"), group);
    ASSERT_TRUE(receiver->WaitForCount(2));
}

} // namespace
