// The multicast DNS finder against real responders in a network of the test's own:
// python3-zeroconf is found in both modes; avahi-daemon answers with every record in the answer
// section and no additional records, so the finder's parser reports nothing for it.
#include "NamespacedNetwork.h"

#include "platform/DatagramSocket.h"
#include "platform/IoThread.h"
#include "vt/discovery/impl/Mdns.h"
#include "vt/discovery/impl/MdnsMessage.h"

namespace DiscoveryTests
{
namespace
{

using Vt::Discovery::DiscoveryMode;
using Vt::Discovery::Impl::Mdns;
using Vt::Discovery::Impl::MdnsMessage;

using Bytes = std::vector<std::uint8_t>;

class MdnsFinderTest : public NamespacedNetworkTest
{
protected:
    // Waits for the address, asking again once a second as the detector's refresh would.
    static bool Finds(Mdns& finder, FoundRecorder& found, std::uint32_t ipBe)
    {
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            if (found.WaitFor(ipBe, 1, std::chrono::seconds(1)))
            {
                return true;
            }
            finder.Refresh(0);
        }
        return false;
    }

    void FindsTheZeroconfResponder(DiscoveryMode mode, const char* startedLine)
    {
        if (const auto why = MakeNetwork(); !why.empty())
        {
            GTEST_SKIP() << why;
        }
        if (!HasZeroconf())
        {
            GTEST_SKIP() << "python3-zeroconf is not installed";
        }
        ASSERT_TRUE(StartZeroconfResponder());
        Mdns finder(mode, pool);
        FoundRecorder found(finder);
        finder.Start();
        EXPECT_TRUE(log->Contains(startedLine));
        EXPECT_TRUE(Finds(finder, found, Ip(cPeerIp))) << "the A record's address";
        finder.Stop();
        EXPECT_TRUE(log->Contains("mDNS stopped"));
        EXPECT_TRUE(log->StartingWith("ERROR").empty());
    }
};

TEST_F(MdnsFinderTest, FindsAZeroconfResponderInMulticastMode)
{
    FindsTheZeroconfResponder(DiscoveryMode::MdnsMulticast, "mDNS-M started");
}

TEST_F(MdnsFinderTest, FindsAZeroconfResponderInUnicastMode)
{
    FindsTheZeroconfResponder(DiscoveryMode::MdnsUnicast, "mDNS-U started");
}

TEST_F(MdnsFinderTest, AnInterfaceWhoseOptionsFailLeavesTheOthersWorking)
{
    if (const auto why = MakeNetwork(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    if (!HasZeroconf())
    {
        GTEST_SKIP() << "python3-zeroconf is not installed";
    }
    ASSERT_TRUE(StartZeroconfResponder());
    SetActiveInterfaces({4000, ifIndex}); // 4000 names no device: its join and its query fail
    Mdns finder(DiscoveryMode::MdnsMulticast, pool);
    FoundRecorder found(finder);
    finder.Start();
    EXPECT_TRUE(log->Contains("mDNS-M started"));
    EXPECT_FALSE(log->StartingWith("ERROR: mDNS socket - ").empty()) << "the failing query is logged";
    EXPECT_TRUE(Finds(finder, found, Ip(cPeerIp))) << "the good interface still joins, sends and receives";
}

TEST_F(MdnsFinderTest, StartsAgainAfterAStopOnTheInterfacesActiveThen)
{
    if (const auto why = MakeNetwork(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    if (!HasZeroconf())
    {
        GTEST_SKIP() << "python3-zeroconf is not installed";
    }
    ASSERT_TRUE(StartZeroconfResponder());
    SetActiveInterfaces({});
    Mdns finder(DiscoveryMode::MdnsMulticast, pool);
    FoundRecorder found(finder);
    finder.Start(); // no active interface: no group joined, no query sent
    EXPECT_TRUE(log->StartingWith("mDNS MC socket joined").empty());
    finder.Stop();

    SetActiveInterfaces({ifIndex});
    finder.Start();
    EXPECT_TRUE(Finds(finder, found, Ip(cPeerIp)));
}

// Reads multicast DNS traffic on the test's side of the veth pair.
class Observer
{
public:
    Observer(std::int32_t ifIndex, std::uint16_t port) : m_socket(Platform::IoThread::Shared())
    {
        m_socket.SetReuseAddress(true);
        m_socket.Bind({0, port});
        if (port == Mdns::cMdnsPort)
        {
            m_socket.JoinGroup(Mdns::cMulticastGroupIpBe, ifIndex);
        }
        m_socket.SetMulticastInterface(ifIndex);
    }

    void Send(const Bytes& data, Platform::SocketAddress to)
    {
        ASSERT_FALSE(m_socket.TrySendTo(std::as_bytes(std::span(data)), to));
    }

    // The next datagram from the address that carries the service's name as an answer.
    std::optional<Bytes> NextAnswer(std::uint32_t fromIpBe, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        const std::string name = "\x0b_Vantrel-co";
        while (std::chrono::steady_clock::now() < deadline)
        {
            Bytes bytes(1500);
            Platform::ReceivedDatagram meta;
            const auto ec = m_socket.TryReceive(std::as_writable_bytes(std::span(bytes)), meta);
            if (ec == std::errc::operation_would_block)
            {
                auto ready = std::make_shared<Ready>();
                auto future = ready->promise.get_future();
                m_socket.AsyncWaitReadable(ready);
                future.wait_until(deadline);
                continue;
            }
            if (ec)
            {
                return std::nullopt;
            }
            bytes.resize(meta.size);
            const bool isAnswer = bytes.size() > 12 && bytes[2] == 0x84 && ((bytes[6] << 8) | bytes[7]) > 0;
            if (meta.sender.ipBe == fromIpBe && isAnswer &&
                std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) != bytes.end())
            {
                return bytes;
            }
        }
        return std::nullopt;
    }

private:
    struct Ready : Platform::IReadyHandler
    {
        void OnReady(std::error_code) override { promise.set_value(); }
        std::promise<void> promise;
    };

    Platform::DatagramSocket m_socket;
};

TEST_F(MdnsFinderTest, AnAvahiResponderIsNotReportedForItSendsNoAdditionalRecords)
{
    if (const auto why = MakeNetwork(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    if (!HasAvahi())
    {
        GTEST_SKIP() << "avahi-daemon, avahi-utils or dbus-daemon is not installed";
    }
    StartBus();
    ASSERT_TRUE(StartAvahiDaemon(true, "tcd1", "stage-right"));
    ASSERT_TRUE(PublishWithAvahi());

    // Its answer to a unicast question (from an ephemeral port), as the unicast mode gets it.
    Observer asker(ifIndex, 0);
    Vt::Lib::NativeBuffer query(Mdns::cMaxPacketSize);
    MdnsMessage::MakeQuery(query, Mdns::cVantrelDomain);
    asker.Send(Bytes(query.Data().begin(), query.Data().end()), {Mdns::cMulticastGroupIpBe, Mdns::cMdnsPort});
    const auto unicastAnswer = asker.NextAnswer(Ip(cPeerIp), std::chrono::seconds(10));
    ASSERT_TRUE(unicastAnswer) << "avahi answers the question";
    EXPECT_FALSE(MdnsMessage::FindDeviceAddress(*unicastAnswer, Mdns::cVantrelDomain));

    // The finder in multicast mode hears the same multicast answers as this observer.
    Observer listener(ifIndex, Mdns::cMdnsPort);
    Mdns finder(DiscoveryMode::MdnsMulticast, pool);
    FoundRecorder found(finder);
    finder.Start();
    const auto multicastAnswer = listener.NextAnswer(Ip(cPeerIp), std::chrono::seconds(10));
    ASSERT_TRUE(multicastAnswer) << "avahi answers the finder's query";
    EXPECT_FALSE(MdnsMessage::FindDeviceAddress(*multicastAnswer, Mdns::cVantrelDomain));
    EXPECT_EQ((*multicastAnswer)[10] << 8 | (*multicastAnswer)[11], 0) << "no additional records";
    // Let the I/O thread finish what it received with the observer's datagram.
    for (int i = 0; i < 3; ++i)
    {
        Platform::IoThread::Shared().RunAndWait([] {});
    }
    EXPECT_TRUE(found.Found().empty());
}

} // namespace
} // namespace DiscoveryTests
