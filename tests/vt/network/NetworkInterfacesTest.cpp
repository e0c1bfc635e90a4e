// The interface list over synthetic interface records: no sockets.
#include "vt/network/NetworkInterfaces.h"

#include "support/FakeInterfaceSource.h"
#include "support/ManualDispatcher.h"
#include "support/RecordingLog.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using namespace TestSupport;
using Platform::NetworkInterfaceInfo;
using Platform::OperationalStatus;
using Vt::Network::NetworkInterfaces;

// Suitability depends on the kind of device, an IPv4 address and multicast support. The
// operational state plays no part: an interface that is down is still suitable and merely not
// active.
TEST(NetworkInterfacesIsGood, AcceptsWiredEthernetIncludingBridgesAndVethOnly)
{
    // Each other record is a copy of this one with a single property changed, so a failing row
    // points to the property that was misjudged.
    const auto wired = Ethernet("eth0", 2, "192.0.2.10");
    auto bridge = wired;
    bridge.description = "bridge";
    auto veth = wired;
    veth.description = "veth";
    auto down = wired;
    down.status = OperationalStatus::Down;
    auto wireless = wired;
    wireless.isWireless = true;
    auto tap = wired;
    tap.isTunTap = true;
    auto bluetooth = wired;
    bluetooth.isBluetooth = true;
    auto loopback = wired;
    loopback.hardwareType = 772; // ARPHRD_LOOPBACK
    auto noIpv4 = wired;
    noIpv4.ipv4Addresses.clear();
    auto noMulticast = wired;
    noMulticast.supportsMulticast = false;
    auto virtualDescription = wired;
    virtualDescription.description = "Virtual Ethernet Adapter"; // Linux judges the device, not the text

    struct Case
    {
        const char* what;
        NetworkInterfaceInfo nic;
        bool good;
    };
    const Case cases[] = {
        {"wired", wired, true},
        {"bridge", bridge, true},
        {"veth", veth, true},
        {"down", down, true},
        {"virtual description", virtualDescription, true},
        {"wireless", wireless, false},
        {"tun/tap", tap, false},
        {"bluetooth", bluetooth, false},
        {"loopback", loopback, false},
        {"no IPv4", noIpv4, false},
        {"no multicast", noMulticast, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NetworkInterfaces::IsGood(c.nic), c.good) << c.what;
    }
}

TEST(NetworkInterfacesAddress, IsTheFirstAddressInUse)
{
    auto nic = Ethernet("eth0", 2, nullptr);
    EXPECT_EQ(NetworkInterfaces::GetIpAddress(nic), NetworkInterfaces::cNoAddress);
    nic.ipv4Addresses.push_back({::inet_addr("192.0.2.1"), 24, false}); // tentative or deprecated
    EXPECT_EQ(NetworkInterfaces::GetIpAddress(nic), NetworkInterfaces::cNoAddress);
    nic.ipv4Addresses.push_back({::inet_addr("192.0.2.2"), 24, true});
    nic.ipv4Addresses.push_back({::inet_addr("192.0.2.3"), 24, true});
    EXPECT_EQ(NetworkInterfaces::GetIpAddress(nic), ::inet_addr("192.0.2.2"));
}

// The interface list is static and shared by the whole process, so the fixture sets it up and
// tears it down around each test. The constructor subscribes before a test calls Initialise, which
// is what lets a test prove that the first listing raises no events.
class NetworkInterfacesTest : public ::testing::Test
{
protected:
    NetworkInterfacesTest()
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        m_subscriptions.push_back(NetworkInterfaces::OnNicAdded().Subscribe(
            [this](const NetworkInterfaceInfo& nic) { m_events.push_back("added " + nic.name); }));
        m_subscriptions.push_back(NetworkInterfaces::OnNicChanged().Subscribe(
            [this](const NetworkInterfaceInfo& nic) { m_events.push_back("changed " + nic.name); }));
        m_subscriptions.push_back(NetworkInterfaces::OnNicRemoved().Subscribe(
            [this](const NetworkInterfaceInfo& nic) { m_events.push_back("removed " + nic.name); }));
    }

    // The static list outlives the fixture. Shutting it down in the destructor body comes before
    // the members are destroyed, while m_events, which the callbacks write to, still exists.
    ~NetworkInterfacesTest() override { NetworkInterfaces::Shutdown(); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& nic : NetworkInterfaces::Interfaces())
        {
            names.push_back(nic.name);
        }
        return names;
    }

    // Empties the record as it returns it, so each check sees just the events since the previous
    // one.
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

    // Work posted to this dispatcher waits until a test calls RunAll, which makes the hand-over
    // between threads visible.
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<TestSupport::RecordingLog> m_log = TestSupport::RecordingLog::Install();
    std::shared_ptr<FakeInterfaceSource> m_source = std::make_shared<FakeInterfaceSource>();
    std::vector<Vt::Lib::Subscription> m_subscriptions;
    std::vector<std::string> m_events;
};

TEST_F(NetworkInterfacesTest, InitialiseListsSuitableInterfacesAndTheUpOnes)
{
    auto wifi = Ethernet("wlan0", 3, "192.0.2.30");
    wifi.isWireless = true;
    auto eth1 = Ethernet("eth1", 4, "198.51.100.4", OperationalStatus::Down);
    eth1.description = "igb";
    // One suitable interface that is up, one unsuitable and one suitable but down: the list should
    // hold the first and the last, and the active indices just the first.
    m_source->Set({Ethernet("eth0", 2, "192.0.2.2"), wifi, eth1});

    NetworkInterfaces::Initialise(m_source);
    EXPECT_EQ(Names(), (std::vector<std::string>{"eth0", "eth1"}));
    EXPECT_EQ(NetworkInterfaces::ActiveIndices(), std::vector<std::int32_t>{2});
    EXPECT_EQ(m_log->Lines(), (std::vector<std::string>{"Added eth0 (e1000e, index 2, Up)",
                                                        "Added eth1 (igb, index 4, Down)"}));
    EXPECT_TRUE(TakeEvents().empty()) << "the first listing raises no events";
    EXPECT_TRUE(m_source->IsWatched());
    ASSERT_TRUE(NetworkInterfaces::Find(4));
    EXPECT_EQ(NetworkInterfaces::Find(4)->name, "eth1");
    EXPECT_FALSE(NetworkInterfaces::Find(3)) << "unsuitable interfaces are not known";
    // An interface that is down still reports its address; the lookup needs it to be known, not
    // active.
    EXPECT_EQ(NetworkInterfaces::GetIpAddress(4), ::inet_addr("198.51.100.4"));
    EXPECT_EQ(NetworkInterfaces::GetIpAddress(3), NetworkInterfaces::cNoAddress);
}

TEST_F(NetworkInterfacesTest, DetectChangesFollowsStateAdditionsAndRemovals)
{
    // Each call to Set replaces the whole set of records, so leaving an interface out of it is how
    // a test makes the device disappear.
    m_source->Set(
        {Ethernet("eth0", 2, "192.0.2.2"), Ethernet("eth1", 3, "198.51.100.3", OperationalStatus::Down)});
    NetworkInterfaces::Initialise(m_source);
    m_log->Clear();

    // Up comes eth1, and a new interface appears.
    m_source->Set({Ethernet("eth0", 2, "192.0.2.2"), Ethernet("eth1", 3, "198.51.100.3"),
                   Ethernet("eth2", 5, "203.0.113.5")});
    NetworkInterfaces::DetectChanges();
    // eth0 is the same in both listings and raises nothing. The change to a known interface is
    // reported ahead of the new one.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"changed eth1", "added eth2"}));
    EXPECT_EQ(NetworkInterfaces::ActiveIndices(), (std::vector<std::int32_t>{2, 3, 5}));
    EXPECT_EQ(m_log->Lines(),
              (std::vector<std::string>{"eth1 (index 3) is Up", "Added eth2 (e1000e, index 5, Up)"}));

    // Nothing really changed, twice: no line, no event.
    m_log->Clear();
    // Detection compares with the last known state, so it can be called at any time and repeated
    // without effect.
    NetworkInterfaces::DetectChanges();
    NetworkInterfaces::DetectChanges();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(m_log->Lines().empty());

    // eth0 goes down and eth1 disappears.
    m_source->Set(
        {Ethernet("eth0", 2, "192.0.2.2", OperationalStatus::Down), Ethernet("eth2", 5, "203.0.113.5")});
    NetworkInterfaces::DetectChanges();
    // The removal comes first even though eth0 stands at the head of the new records. Handlers can
    // rely on an interface that is gone being reported before the changes to those that remain.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"removed eth1", "changed eth0"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"eth0", "eth2"}));
    EXPECT_EQ(NetworkInterfaces::ActiveIndices(), std::vector<std::int32_t>{5});
    EXPECT_EQ(m_log->Lines(), (std::vector<std::string>{"Removed eth1 (index 3)", "eth0 (index 2) is Down"}));
}

TEST_F(NetworkInterfacesTest, AnInterfaceLeavesOnlyWhenItsDeviceIsGone)
{
    m_source->Set({Ethernet("eth0", 2, "192.0.2.2")});
    NetworkInterfaces::Initialise(m_source);

    // Losing its address makes it unsuitable but it is still there: it stays known.
    m_source->Set({Ethernet("eth0", 2, nullptr)});
    NetworkInterfaces::DetectChanges();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"eth0"});

    // The same name on a new device (a new index) is a removal and an addition.
    m_source->Set({Ethernet("eth0", 7, "192.0.2.2")});
    NetworkInterfaces::DetectChanges();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"removed eth0", "added eth0"}));
    ASSERT_TRUE(NetworkInterfaces::Find(7));
    EXPECT_FALSE(NetworkInterfaces::Find(2));
    EXPECT_EQ(NetworkInterfaces::ActiveIndices(), std::vector<std::int32_t>{7});
}

TEST_F(NetworkInterfacesTest, PlatformNotificationsAreHandledOnTheUiThread)
{
    m_source->Set({Ethernet("eth0", 2, "192.0.2.2")});
    NetworkInterfaces::Initialise(m_source);
    m_source->Set({Ethernet("eth0", 2, "192.0.2.2"), Ethernet("eth1", 3, "198.51.100.3")});

    std::thread platform([&] { m_source->RaiseChange(); });
    // Joining makes everything the other thread did visible here, so m_events can be read without
    // a lock.
    platform.join();
    EXPECT_TRUE(TakeEvents().empty()) << "nothing happens off the UI thread";
    // The notification posted exactly one piece of work. The new records are picked up when it
    // runs here, on the test's own thread.
    EXPECT_EQ(m_dispatcher->RunAll(), 1u);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"added eth1"});

    // The fixture's destructor calls this again, so a second shutdown must do no harm. The first
    // one has to stop watching the source and empty the list.
    NetworkInterfaces::Shutdown();
    EXPECT_FALSE(m_source->IsWatched());
    EXPECT_TRUE(NetworkInterfaces::Interfaces().Empty());
}

} // namespace
