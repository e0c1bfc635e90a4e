// Interface enumeration and the netlink watch against the kernel, in a network namespace of
// the test's own.
#include "platform/InterfaceWatch.h"
#include "platform/InterfaceEnumerator.h"
#include "platform/IoThread.h"
#include "support/TestNamespace.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace
{

using Platform::NetworkInterfaceInfo;
using Platform::OperationalStatus;

// Enumerates afresh on each call, so the result is the state at that moment. The entry is copied
// out because the list dies with the call.
std::optional<NetworkInterfaceInfo> Find(const std::string& name)
{
    const auto all = Platform::InterfaceEnumerator::Enumerate();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& i) { return i.name == name; });
    return it == all.end() ? std::nullopt : std::optional(*it);
}

// Lets the test thread wait for notifications that may come from another thread. It keeps a count
// and not a flag, so a change that arrives before the wait begins is not lost.
class ChangeCounter
{
public:
    void Notify()
    {
        std::lock_guard lock(m_mutex);
        ++m_count;
        m_changed.notify_all();
    }

    // Waits (bounded) until more than `seen` notifications arrived; returns the count.
    int WaitBeyond(int seen)
    {
        std::unique_lock lock(m_mutex);
        // On a time-out the count comes back unchanged, so the caller detects silence by comparing
        // it with seen.
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_count > seen; });
        return m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

TEST(InterfaceEnumerator, ListsLoopbackWithItsAddress)
{
    const auto lo = Find("lo");
    ASSERT_TRUE(lo);
    EXPECT_EQ(lo->id, "lo");
    EXPECT_NE(lo->hardwareType, NetworkInterfaceInfo::cTypeEthernet);
    ASSERT_FALSE(lo->ipv4Addresses.empty());
    EXPECT_EQ(lo->ipv4Addresses[0].ipBe, ::inet_addr("127.0.0.1"));
    EXPECT_EQ(lo->ipv4Addresses[0].prefixLength, 8);
    EXPECT_TRUE(lo->ipv4Addresses[0].isPreferred);
}

TEST(InterfaceWatch, ReportsLinkAndAddressChangesThatEnumerationShows)
{
    // Must come before the I/O thread and the watch are made: a new thread inherits its creator's
    // network namespace, and a socket stays in the one it was opened in.
    if (!TestSupport::EnterOwnNetworkNamespace())
    {
        GTEST_SKIP() << "needs root to create a network namespace and a veth pair";
    }
    Platform::IoThread io;
    // Declared before the watch and so destroyed after it, since the watch's callback refers to
    // it.
    ChangeCounter changes;
    Platform::InterfaceWatch watch(io, [&] { changes.Notify(); });

    ASSERT_TRUE(TestSupport::Shell("ip link add tcw0 type veth peer name tcw1"));
    int seen = changes.WaitBeyond(0);
    ASSERT_GT(seen, 0) << "adding a link is reported";
    auto veth = Find("tcw0");
    ASSERT_TRUE(veth);
    EXPECT_EQ(veth->hardwareType, NetworkInterfaceInfo::cTypeEthernet);
    EXPECT_EQ(veth->description, "veth");
    EXPECT_TRUE(veth->supportsMulticast);
    EXPECT_FALSE(veth->isTunTap || veth->isWireless || veth->isBluetooth);
    EXPECT_EQ(veth->status, OperationalStatus::Down);
    EXPECT_FALSE(veth->SupportsIpv4());

    // A preferred lifetime of 0 makes the second address deprecated at once: it stays in the list,
    // but with isPreferred false.
    ASSERT_TRUE(TestSupport::Shell("ip addr add 198.18.0.1/24 dev tcw0 && "
                                   "ip addr add 198.18.0.9/24 dev tcw0 preferred_lft 0"));
    seen = changes.WaitBeyond(seen);
    veth = Find("tcw0");
    ASSERT_TRUE(veth);
    ASSERT_EQ(veth->ipv4Addresses.size(), 2u);
    EXPECT_EQ(veth->ipv4Addresses[0].ipBe, ::inet_addr("198.18.0.1"));
    EXPECT_EQ(veth->ipv4Addresses[0].prefixLength, 24);
    EXPECT_TRUE(veth->ipv4Addresses[0].isPreferred);
    EXPECT_FALSE(veth->ipv4Addresses[1].isPreferred) << "a deprecated address is not in use";

    // A veth end has a carrier only while its peer is up as well, so both must be set up before
    // tcw0 can count as Up.
    ASSERT_TRUE(TestSupport::Shell("ip link set tcw1 up && ip link set tcw0 up"));
    // Both ends report; wait until the enumeration agrees.
    for (int round = 0; round < 10 && Find("tcw0")->status != OperationalStatus::Up; ++round)
    {
        // Carrying the new count forward makes each round wait for fresh news. One command can
        // cause several notifications, and the first may come before the link is Up.
        seen = changes.WaitBeyond(seen);
    }
    EXPECT_EQ(Find("tcw0")->status, OperationalStatus::Up);

    // Deleting one end of a veth pair removes the other too.
    ASSERT_TRUE(TestSupport::Shell("ip link del tcw0"));
    changes.WaitBeyond(seen);
    EXPECT_FALSE(Find("tcw0"));
}

} // namespace
