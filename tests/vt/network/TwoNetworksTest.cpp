// The hub on two networks: the test's own network namespace (the controller) joined to a
// second one (a device) by two veth pairs, one per network. Needs root (or root of a user
// namespace); everything it makes vanishes with the test process.
#include "support/HubFixture.h"

#include "support/TestNamespace.h"
#include "vt/lib/Conversions.h"

#include <net/if.h>

namespace
{

using namespace TestSupport;
using Vt::Common::Endpoint;
using Vt::Network::InterfaceSelectionMode;
using Vt::Network::NetworkInterfaces;
using Vt::Network::NetworkSettings;

constexpr std::uint16_t cDevicePort = 41161;
const char* const cGroup = "239.254.50.123";

class TwoNetworksTest : public HubFixture
{
protected:
    void SetUp() override
    {
        if (!TestSupport::EnterOwnNetworkNamespace())
        {
            GTEST_SKIP() << "needs root to make network namespaces and veth pairs";
        }
        m_device = std::make_unique<TestSupport::NamespaceThread>();
        ASSERT_TRUE(m_device->IsValid());
        ASSERT_TRUE(AddNetwork("a", "1"));
        ASSERT_TRUE(AddNetwork("b", "2"));
        m_deviceSocket = m_device->Run([] { return std::make_unique<Peer>("0.0.0.0", cDevicePort); });
    }

    // Host end "tcp<n>" (198.18.<net>.1) and device end "tcd<n>" (198.18.<net>.2), both up.
    bool AddNetwork(const std::string& name, const std::string& net)
    {
        const std::string host = "tcp" + name;
        const std::string dev = "tcd" + name;
        return TestSupport::Shell("ip link add " + host + " type veth peer name " + dev) &&
               TestSupport::Shell("ip link set " + dev + " netns " + std::to_string(m_device->Tid())) &&
               TestSupport::Shell("ip addr add 198.18." + net + ".1/24 dev " + host) &&
               TestSupport::Shell("ip link set " + host + " up") &&
               m_device->Shell("ip addr add 198.18." + net + ".2/24 dev " + dev) &&
               m_device->Shell("ip link set " + dev + " up");
    }

    static std::int32_t HostIndex(const char* name)
    {
        return static_cast<std::int32_t>(::if_nametoindex(name));
    }

    // Runs the UI thread's queue until the condition holds (bounded).
    bool PumpUntil(const std::function<bool()>& condition)
    {
        return m_dispatcher->RunUntil(condition, std::chrono::seconds(10));
    }

    bool Logged(const std::string& line)
    {
        return PumpUntil([&] { return m_log->Contains(line); });
    }

    // A multicast datagram from the device out of one of its interfaces.
    void DeviceMulticast(const char* deviceInterface, const std::string& text)
    {
        m_device->Run(
            [&]
            {
                m_deviceSocket->Socket().SetMulticastInterface(
                    static_cast<std::int32_t>(::if_nametoindex(deviceInterface)));
                m_deviceSocket->SendTo(Text(text), {Ip(cGroup), m_port});
                return 0;
            });
    }

    bool GroupJoinedOn(const char* hostInterface)
    {
        return TestSupport::Capture(std::string("ip maddr show dev ") + hostInterface).find(cGroup) !=
               std::string::npos;
    }

    std::unique_ptr<TestSupport::NamespaceThread> m_device;
    std::unique_ptr<Peer> m_deviceSocket;
};

TEST_F(TwoNetworksTest, EachSendAppearsOnceOnEachNetworkAndGroupsStayOnTheirInterface)
{
    const std::int32_t a = HostIndex("tcpa");
    const std::int32_t b = HostIndex("tcpb");
    NetworkSettings::SetInterfaceSelectionMode(InterfaceSelectionMode::Selected, *m_setter);
    NetworkSettings::SetPrimaryInterfaceIndex(a, *m_setter);
    NetworkSettings::SetSecondaryInterfaceIndex(b, *m_setter);
    NetworkInterfaces::Initialise();
    m_hub = std::make_unique<Hub>(m_pool, 5, 5);

    EXPECT_TRUE(m_log->Contains("Added tcpa (veth, index " + std::to_string(a) + ", Up)"));
    EXPECT_TRUE(m_log->Contains("Interface " + std::to_string(a) + " is 198.18.1.1"));
    EXPECT_TRUE(m_log->Contains("Secondary interface " + std::to_string(b) + " is 198.18.2.1"));
    EXPECT_TRUE(GroupJoinedOn("tcpa"));
    EXPECT_TRUE(GroupJoinedOn("tcpb"));

    // One send to the device's primary address: one copy on each network.
    m_hub->Send(Text("poll"), Endpoint(Ip("198.18.1.2"), cDevicePort));
    const std::int32_t deviceA =
        m_device->Run([] { return static_cast<std::int32_t>(::if_nametoindex("tcda")); });
    const std::int32_t deviceB =
        m_device->Run([] { return static_cast<std::int32_t>(::if_nametoindex("tcdb")); });
    std::vector<std::pair<std::uint32_t, std::int32_t>> arrivals; // source, device interface
    for (int i = 0; i < 2; ++i)
    {
        const auto got = m_deviceSocket->Receive();
        ASSERT_TRUE(got) << "copy " << i;
        arrivals.emplace_back(got->meta.sender.ipBe, got->meta.info.interfaceIndex);
    }
    std::sort(arrivals.begin(), arrivals.end());
    EXPECT_EQ(arrivals, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{Ip("198.18.1.1"), deviceA},
                                                                             {Ip("198.18.2.1"), deviceB}}));
    EXPECT_FALSE(m_deviceSocket->Receive(std::chrono::milliseconds(0)));

    // Group traffic reaches the hub once, through the socket of the network it came on: had
    // the primary socket taken the B copy too, it would be handed over before A's datagram.
    auto viaA = std::make_shared<RecordingReceiver>();
    auto viaB = std::make_shared<RecordingReceiver>();
    ASSERT_TRUE(m_hub->Subscribe(Ip("198.18.1.2"), viaA));
    ASSERT_TRUE(m_hub->Subscribe(Ip("198.18.2.2"), viaB));
    DeviceMulticast("tcdb", "b1");
    ASSERT_TRUE(viaB->WaitForCount(1));
    DeviceMulticast("tcda", "a1");
    ASSERT_TRUE(viaA->WaitForCount(1));
    EXPECT_EQ(viaB->Count(), 1u);
    DeviceMulticast("tcdb", "b2");
    ASSERT_TRUE(viaB->WaitForCount(2));
    EXPECT_EQ(viaA->Count(), 1u);
    EXPECT_EQ(viaA->Entries()[0].info.interfaceIndex, a);
    EXPECT_EQ(viaB->Entries()[1].info.interfaceIndex, b);

    // Device answers on each network reach the one receiver of that address.
    m_device->Run(
        [&]
        {
            m_deviceSocket->SendTo(Text("answer"),
                                   {Ip("198.18.1.1"), m_hub->LocalEndpoint(SocketId::UnicastPri).Port()});
            return 0;
        });
    ASSERT_TRUE(viaA->WaitForCount(2));
}

TEST_F(TwoNetworksTest, TheGroupFollowsInterfacesThatComeAndGo)
{
    NetworkInterfaces::Initialise();
    m_hub = std::make_unique<Hub>(m_pool, 5, 5);
    const std::string joinedOn = "Primary MC socket joined group 239.254.50.123 on interface ";
    const std::string oldB = std::to_string(HostIndex("tcpb"));
    EXPECT_TRUE(m_log->Contains(joinedOn + std::to_string(HostIndex("tcpa"))));
    EXPECT_TRUE(m_log->Contains(joinedOn + oldB));
    auto viaB = std::make_shared<RecordingReceiver>();
    auto viaA = std::make_shared<RecordingReceiver>();
    ASSERT_TRUE(m_hub->Subscribe(Ip("198.18.2.2"), viaB));
    ASSERT_TRUE(m_hub->Subscribe(Ip("198.18.1.2"), viaA));

    // Network B goes away: its interface is removed and the group dropped there.
    ASSERT_TRUE(TestSupport::Shell("ip link del tcpb"));
    ASSERT_TRUE(Logged("Removed tcpb (index " + oldB + ")"));
    EXPECT_TRUE(m_log->Contains("Primary MC socket dropped group 239.254.50.123 on interface " + oldB));

    // It comes back as a new device: added, and the group joined on it.
    ASSERT_TRUE(AddNetwork("b", "2"));
    const std::string newB = std::to_string(HostIndex("tcpb"));
    ASSERT_TRUE(Logged(joinedOn + newB));
    EXPECT_TRUE(GroupJoinedOn("tcpb"));
    DeviceMulticast("tcdb", "back");
    ASSERT_TRUE(viaB->WaitForCount(1));

    // Down and up again: the interface changes state and group traffic flows again after.
    const std::string a = std::to_string(HostIndex("tcpa"));
    ASSERT_TRUE(TestSupport::Shell("ip link set tcpa down"));
    ASSERT_TRUE(Logged("tcpa (index " + a + ") is Down"));
    EXPECT_EQ(NetworkInterfaces::ActiveIndices(), std::vector<std::int32_t>{HostIndex("tcpb")});
    ASSERT_TRUE(TestSupport::Shell("ip link set tcpa up"));
    ASSERT_TRUE(Logged("tcpa (index " + a + ") is Up"));
    EXPECT_TRUE(GroupJoinedOn("tcpa"));
    DeviceMulticast("tcda", "up again");
    ASSERT_TRUE(viaA->WaitForCount(1));
}

} // namespace
