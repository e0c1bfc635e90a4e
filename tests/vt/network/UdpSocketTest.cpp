// UdpSocket over real UDP on loopback.
#include "vt/network/UdpSocket.h"

#include "support/FakeInterfaceSource.h"
#include "support/Loopback.h"
#include "support/RecordingLog.h"
#include "vt/network/NetworkInterfaces.h"

#include <gtest/gtest.h>

#include <net/if.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace
{

using namespace TestSupport;
using Vt::Common::Endpoint;
using Vt::Network::Datagram;
using Vt::Network::SaeaPool;
using Vt::Network::SockOptions;
using Vt::Network::UdpSocket;

// Gathers the bytes of received datagrams for a test. The subscriber may run on another thread
// than the test body, so the item list is touched only under the mutex.
class Inbox
{
public:
    void Add(const Datagram& datagram)
    {
        // The bytes are copied before the handler returns, so a stored item does not depend on the
        // datagram or on the buffer it was read from.
        auto reader = datagram.GetReader();
        const auto bytes = reader.ConsumeAll();
        std::lock_guard lock(m_mutex);
        m_items.emplace_back(bytes.begin(), bytes.end());
        m_changed.notify_all();
    }

    // Waits until at least count datagrams have come and returns false if five seconds pass first.
    // The predicate is tested before sleeping, so datagrams that arrived before the call count
    // too. The count is a minimum: a test that needs an exact number must also check the size of
    // Items().
    bool WaitForCount(std::size_t count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_items.size() >= count; });
    }

    // Hands out a copy made under the lock, so a test can walk it while further datagrams are
    // still being added.
    std::vector<std::vector<std::uint8_t>> Items()
    {
        std::lock_guard lock(m_mutex);
        return m_items;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::vector<std::uint8_t>> m_items;
};

class UdpSocketTest : public ::testing::Test
{
protected:
    // Declared first and so installed first: the log is in place before the pool and before a test
    // builds its socket, whose creation line one test looks for.
    std::shared_ptr<TestSupport::RecordingLog> m_log = TestSupport::RecordingLog::Install();
    // Googletest builds the fixture anew for each test, so the pool's counts start afresh. Balance
    // counts objects taken and not yet given back: 5 once five receives are begun, 0 again after
    // Dispose.
    std::shared_ptr<SaeaPool> m_pool = std::make_shared<SaeaPool>(5, 40);
};

TEST_F(UdpSocketTest, DeliversDatagramsInOrderAndDropsOversizedOnes)
{
    UdpSocket socket(SockOptions::Exclusive, m_pool, "Test");
    // Port 0 lets the system choose a free port, so runs don't collide. The real port has to be
    // read from LocalEndpoint after Bind.
    socket.Bind(Endpoint(Ip("127.0.0.1"), 0));
    Inbox inbox;
    // The handler refers to the inbox, so the subscription is declared after it: locals go in
    // reverse order, and the subscription is destroyed first.
    auto subscription = socket.OnDatagramReceived([&](const Datagram& d) { inbox.Add(d); });
    // Each of the five receives takes one object from the pool straight away, so both counts read
    // 5 before a datagram has arrived.
    socket.BeginReceive(1500, 5);
    EXPECT_EQ(socket.NumUsedRxSaeas(), 5);
    EXPECT_EQ(m_pool->Balance(), 5);

    const Endpoint local = socket.LocalEndpoint();
    const Platform::SocketAddress to{local.IpBe(), local.Port()};
    Peer peer("127.0.0.2");
    peer.SendTo(Text("first"), to);
    // An empty datagram is valid in UDP and must be delivered as an item of its own, not taken for
    // the end of something.
    peer.SendTo({}, to);
    peer.SendTo(std::vector<std::uint8_t>(1501, 0xAB), to); // one byte too many: dropped
    peer.SendTo(std::vector<std::uint8_t>(1500, 0xCD), to); // exactly the buffer: kept
    peer.SendTo(Text("last"), to);

    // Five datagrams were sent and the one of 1501 bytes is dropped, which leaves four. "last" was
    // sent after the dropped one, so finding it in fourth place shows that the large one was left
    // out and not just late.
    ASSERT_TRUE(inbox.WaitForCount(4));
    const auto items = inbox.Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], Text("first"));
    EXPECT_TRUE(items[1].empty()) << "a zero-length datagram has nothing to read";
    EXPECT_EQ(items[2], std::vector<std::uint8_t>(1500, 0xCD));
    EXPECT_EQ(items[3], Text("last"));

    EXPECT_TRUE(m_log->Contains("Created Test socket"));
    // The log shows the endpoint that was asked for, hence port 0 and not the port the system
    // chose.
    EXPECT_TRUE(m_log->Contains("Test socket bound to 127.0.0.1:0"));
}

// More datagrams than one wake-up takes, all waiting before the first: the rest must follow
// without another arrival to wake the socket.
TEST_F(UdpSocketTest, ABurstLargerThanOneWakeUpIsDeliveredWithoutFurtherTraffic)
{
    // Run with one receive and with two, each round on a new socket and inbox, since the backlog
    // has to be drained whatever the number of receives.
    for (const std::uint32_t receives : {1u, 2u})
    {
        UdpSocket socket(SockOptions::Exclusive, m_pool, "Test");
        socket.Bind(Endpoint(Ip("127.0.0.1"), 0));
        Inbox inbox;
        auto subscription = socket.OnDatagramReceived([&](const Datagram& d) { inbox.Add(d); });
        const Endpoint local = socket.LocalEndpoint();
        Peer peer("127.0.0.2");
        constexpr std::size_t cBurst = 150; // well within the socket's receive buffer
        for (std::size_t i = 0; i < cBurst; ++i)
            peer.SendTo(Text(std::to_string(i)), {local.IpBe(), local.Port()});
        // Receiving starts only now. The bound socket has been queueing since the first send, so
        // all 150 datagrams are waiting; begun before the loop, the receives would take them one
        // by one as they came.
        socket.BeginReceive(1500, receives);
        ASSERT_TRUE(inbox.WaitForCount(cBurst)) << receives << " receives";
        const auto items = inbox.Items();
        // Only the ends are compared here; the stream test below compares each item with its
        // index.
        EXPECT_EQ(items.front(), Text("0"));
        EXPECT_EQ(items.back(), Text(std::to_string(cBurst - 1)));
    }
}

// Counts this process's open descriptors from the entries of /proc/self/fd. Reading the directory
// opens a descriptor of its own, but that happens in each call and cancels out when two counts are
// compared.
std::size_t OpenDescriptors()
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  std::filesystem::directory_iterator()));
}

// Datagrams coming faster than the receive's pace are taken in batches: none may be lost or
// reordered, one sent after the stream must still wake the socket, and a socket disposed in
// the middle of a stream must close its descriptor and return its objects.
TEST_F(UdpSocketTest, AStreamIsDeliveredWholeAndASocketDisposedDuringItClosesCleanly)
{
    Peer peer("127.0.0.2");
    // Taken once the peer is open and before the socket exists, so the peer is in both counts and
    // only the socket can make a difference.
    const std::size_t descriptors = OpenDescriptors();
    auto socket = std::make_unique<UdpSocket>(SockOptions::Exclusive, m_pool, "Test");
    socket->Bind(Endpoint(Ip("127.0.0.1"), 0));
    Inbox inbox;
    auto subscription = socket->OnDatagramReceived([&](const Datagram& d) { inbox.Add(d); });
    socket->BeginReceive(1500, 5);
    const Endpoint local = socket->LocalEndpoint();
    constexpr std::size_t cStream = 200;
    for (std::size_t i = 0; i < cStream; ++i)
    {
        peer.SendTo(Text(std::to_string(i)), {local.IpBe(), local.Port()});
        std::this_thread::sleep_for(std::chrono::microseconds(200)); // the stream's rate, not a wait
    }
    ASSERT_TRUE(inbox.WaitForCount(cStream));
    // Sent only after all 200 have been delivered, so no other datagram is on its way that could
    // wake the socket in its place.
    peer.SendTo(Text("after"), {local.IpBe(), local.Port()});
    ASSERT_TRUE(inbox.WaitForCount(cStream + 1)) << "a datagram after the stream must still arrive";
    const auto items = inbox.Items();
    for (std::size_t i = 0; i < cStream; ++i)
        ASSERT_EQ(items[i], Text(std::to_string(i))) << i;
    EXPECT_EQ(items.back(), Text("after"));

    // These fifty are not waited for, so Dispose may meet datagrams still queued or being
    // delivered. How many of them reach the inbox is left open.
    for (std::size_t i = 0; i < 50; ++i)
    {
        peer.SendTo(Text("more"), {local.IpBe(), local.Port()});
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The counts are read directly after the call, without a wait: when Dispose returns, no
    // receive may still hold an object from the pool.
    socket->Dispose();
    EXPECT_EQ(socket->NumUsedRxSaeas(), 0);
    EXPECT_EQ(m_pool->Balance(), 0);
    socket.reset();
    EXPECT_EQ(OpenDescriptors(), descriptors) << "the socket's descriptor is closed";
    // Closing in the middle of a stream is a normal end, so it must not leave an error line in the
    // log.
    for (const auto& line : m_log->Lines())
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

TEST_F(UdpSocketTest, DatagramShowsSenderArrivalAndOnlyTheReceivedBytes)
{
    UdpSocket socket(SockOptions::Exclusive, m_pool, "Test");
    socket.Bind(Endpoint(Ip("127.0.0.1"), 0));
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::string> seen;
    auto subscription = socket.OnDatagramReceived(
        [&](const Datagram& d)
        {
            std::lock_guard lock(mutex);
            seen.push_back(d.senderEp.ToString() + " if" + std::to_string(d.info.interfaceIndex) + " " +
                           std::to_string(d.AsBytes().size()));
            done.notify_all();
        });
    socket.BeginReceive(1500, 1);
    Peer peer("127.0.0.5");
    const Endpoint local = socket.LocalEndpoint();
    // A long datagram first leaves its bytes in the buffer; the short one after it must not
    // show them.
    peer.SendTo(std::vector<std::uint8_t>(1000, 1), {local.IpBe(), local.Port()});
    peer.SendTo(Text("abc"), {local.IpBe(), local.Port()});

    // The lock is held through the comparisons below, so the list cannot change while it is read.
    // It is declared after the socket and the subscription and is therefore released before either
    // is destroyed, so a handler never waits on it during their cleanup.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(5), [&] { return seen.size() == 2; }));
    const std::string from = "127.0.0.5:" + std::to_string(peer.Address().port);
    // The index is asked of the system, as the loopback interface need not have the same number
    // everywhere.
    const std::string lo = " if" + std::to_string(::if_nametoindex("lo"));
    EXPECT_EQ(seen[0], from + lo + " 1000");
    EXPECT_EQ(seen[1], from + lo + " 3");
}

TEST_F(UdpSocketTest, DisposeEndsReceivesQuietlyAndReturnsTheirObjects)
{
    auto socket = std::make_unique<UdpSocket>(SockOptions::Exclusive, m_pool, "Test");
    socket->Bind(std::string_view("127.0.0.1:0"));
    socket->BeginReceive(1500, 5);
    EXPECT_EQ(m_pool->Balance(), 5);
    // Drops the lines from creating and binding, so the whole log can be compared with the one
    // line that Dispose writes.
    m_log->Clear();

    socket->Dispose();
    // The closing line gives the counts from before the receives end, RX: 5, while the socket
    // itself reports 0 once Dispose has returned.
    EXPECT_EQ(m_log->Lines(), std::vector<std::string>{"Test socket closing (RX: 5, TX: 0)"});
    EXPECT_EQ(socket->NumUsedRxSaeas(), 0);
    EXPECT_EQ(m_pool->Balance(), 0);
    // Returned objects are kept by the pool for reuse: the balance falls from 5 to 0 and the cache
    // holds all five.
    EXPECT_EQ(m_pool->NumCached(), 5u);

    socket->Dispose();
    EXPECT_EQ(m_log->Lines().size(), 1u) << "a second Dispose logs nothing";
    socket.reset();
    // The last line comes from the destructor, not from Dispose. Five objects allocated and five
    // cached, with a balance of 0, means that none was lost.
    EXPECT_TRUE(m_log->Contains("Test socket finalised (TX: 0, RX: 0, balance: 0, allocated: 5, cached: 5)"));
}

TEST_F(UdpSocketTest, AFailingSubscriberCostsOneDatagramNotTheSocket)
{
    UdpSocket socket(SockOptions::Exclusive, m_pool, "Test");
    socket.Bind(Endpoint(Ip("127.0.0.1"), 0));
    Inbox inbox;
    auto subscription = socket.OnDatagramReceived(
        [&](const Datagram& d)
        {
            // Throws for any datagram of four bytes. That takes in "bad!", "fine" and "good" and
            // lets only the two bytes of "ok" through.
            if (d.AsBytes().size() == 4)
            {
                throw std::runtime_error("boom");
            }
            inbox.Add(d);
        });
    // With a single receive there is no other to take over: if an exception ended it, "ok" would
    // never arrive.
    socket.BeginReceive(1500, 1);
    Peer peer("127.0.0.2");
    const Endpoint local = socket.LocalEndpoint();
    peer.SendTo(Text("bad!"), {local.IpBe(), local.Port()});
    peer.SendTo(Text("fine"), {local.IpBe(), local.Port()}); // also 4 bytes: fails too
    peer.SendTo(Text("good"), {local.IpBe(), local.Port()});
    peer.SendTo(Text("ok"), {local.IpBe(), local.Port()});
    ASSERT_TRUE(inbox.WaitForCount(1));
    EXPECT_EQ(inbox.Items()[0], Text("ok"));
    // "ok" was sent last, so once it is in the inbox the three failures before it have been
    // handled and the count is final.
    EXPECT_EQ(m_log->Count("Test socket error boom"), 3u);
}

TEST_F(UdpSocketTest, SendLeavesFromTheBoundAddressAndReturnsItsObject)
{
    UdpSocket socket(SockOptions::Exclusive, m_pool, "Test");
    // The socket and the peer use different loopback addresses, so the sender the peer sees can
    // only match if the datagram really leaves from the bound address.
    socket.Bind(Endpoint(Ip("127.0.0.3"), 0));
    Peer peer("127.0.0.1");
    std::vector<std::uint8_t> data = Text("hello");
    socket.Send(data, Endpoint(peer.Address().ipBe, peer.Address().port));
    data.assign(data.size(), 0); // the bytes may be reused once Send returns

    const auto got = peer.Receive();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bytes, Text("hello"));
    EXPECT_EQ(got->meta.sender.ipBe, Ip("127.0.0.3"));
    EXPECT_EQ(got->meta.sender.port, socket.LocalEndpoint().Port());
    // No receive was begun, so the object used for sending is the only one that could be out. It
    // has to be back by the time the peer has the datagram.
    EXPECT_EQ(socket.NumUsedTxSaeas(), 0);
    EXPECT_EQ(m_pool->Balance(), 0);
}

TEST_F(UdpSocketTest, GroupMembershipIsLoggedAndFailuresAreCaught)
{
    const auto lo = static_cast<std::int32_t>(::if_nametoindex("lo"));
    UdpSocket socket(SockOptions::Shared, m_pool, "Test MC");
    socket.Bind(std::uint16_t{0});
    socket.JoinMulticastGroup(Ip("239.254.50.123"), lo);
    // No interface is expected to have index 9999. The join is logged as error 19 and does not
    // throw, so the calls after it still run.
    socket.JoinMulticastGroup(Ip("239.254.50.123"), 9999);
    socket.DropMulticastGroup(Ip("239.254.50.123"), lo);
    socket.DropMulticastGroup(Ip("239.254.50.123"), lo); // not a member any more: ignored

    const std::string index = std::to_string(lo);
    // Five calls leave four lines, because the second drop adds none. The prefix also leaves out
    // the creation line, which starts with "Created".
    EXPECT_EQ(m_log->StartingWith("Test MC socket"),
              (std::vector<std::string>{
                  "Test MC socket bound to 0.0.0.0:0",
                  "Test MC socket joined group 239.254.50.123 on interface " + index,
                  "Test MC socket error 19: No such device",
                  "Test MC socket dropped group 239.254.50.123 on interface " + index,
              }));
}

TEST_F(UdpSocketTest, SourceGroupsNeedAKnownInterface)
{
    auto source = std::make_shared<FakeInterfaceSource>();
    source->Set({LoopbackAsEthernet()});
    // The interface list is static state that the source group calls look interfaces up in, so it
    // is set up before the first join. It holds only the loopback interface, which makes 4242
    // unknown.
    Vt::Network::NetworkInterfaces::Initialise(source);
    const auto lo = static_cast<std::int32_t>(::if_nametoindex("lo"));

    UdpSocket socket(SockOptions::Shared, m_pool, "Test MC");
    socket.Bind(std::uint16_t{0});
    socket.JoinMulticastSourceGroup(Ip("232.1.2.3"), Ip("127.0.0.7"), 4242);
    socket.JoinMulticastSourceGroup(Ip("232.1.2.3"), Ip("127.0.0.7"), lo);
    socket.DropMulticastSourceGroup(Ip("232.1.2.3"), Ip("127.0.0.7"), lo);
    EXPECT_TRUE(m_log->Contains("Interface 4242 not found"));
    EXPECT_TRUE(m_log->Contains("Test MC socket joined source group 232.1.2.3 for 127.0.0.7 on interface " +
                                std::to_string(lo)));
    EXPECT_TRUE(m_log->Contains("Test MC socket dropped source group 232.1.2.3 for 127.0.0.7 on interface " +
                                std::to_string(lo)));
    // Static state would outlive this test and reach the next one. The checks above are EXPECT and
    // not ASSERT, so a failed one does not return before this line.
    Vt::Network::NetworkInterfaces::Shutdown();
}

// A failed bind is thrown to the caller, unlike a failed group join, which is only logged.
TEST_F(UdpSocketTest, ABadBindRaisesTheSocketError)
{
    UdpSocket first(SockOptions::Exclusive, m_pool, "First");
    first.Bind(Endpoint(Ip("127.0.0.1"), 0));
    UdpSocket second(SockOptions::Exclusive, m_pool, "Second");
    // Asks for the very port the system gave to the first socket. Both are exclusive, so the
    // address cannot be shared.
    EXPECT_THROW(second.Bind(first.LocalEndpoint()), std::system_error);
    // The text has no port. Which exception this raises is left open.
    EXPECT_ANY_THROW(second.Bind(std::string_view("127.0.0.1")));
}

} // namespace
