// Bursts through the hub on loopback: the right receiver, in order, and nothing lost but
// what the kernel itself dropped.
#include "support/HubFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{

using namespace TestSupport;

constexpr std::uint32_t cSenders = 4;

// Counts the numbered datagrams of one sender and checks their order.
class SequenceReceiver : public Vt::Network::IUdpReceiver
{
public:
    SequenceReceiver(std::uint32_t id, std::mutex& mutex, std::condition_variable& progress)
        : m_id(id), m_mutex(mutex), m_progress(progress)
    {
    }

    // Runs for each datagram the hub routes to this receiver. The sequence is read only if the id
    // could be read, so a 3-byte datagram fails at the first step. Foreign datagrams leave m_count
    // and m_last alone, which keeps them out of the delivery totals and the order check.
    void OnReceived(const Vt::Network::Datagram& datagram) override
    {
        const auto reader = datagram.GetReader();
        bool isOk = false;
        const auto id = reader.ConsumeAs<std::uint32_t>(isOk);
        const auto sequence = isOk ? reader.ConsumeAs<std::uint32_t>(isOk) : 0;
        {
            std::lock_guard lock(m_mutex);
            if (!isOk || id != m_id || datagram.AsBytes().size() > 1500)
            {
                ++m_foreign;
            }
            else
            {
                // Gaps are allowed because the kernel may drop datagrams: after 5, a 9 is fine,
                // but a 5 or a 4 counts as out of order. The first datagram is exempt, since
                // m_last starts at 0 and a first sequence of 0 would otherwise fail.
                if (m_count > 0 && sequence <= m_last)
                {
                    ++m_outOfOrder;
                }
                m_last = sequence;
                ++m_count;
            }
        }
        m_progress.notify_all();
    }

    // Read under the shared mutex.
    std::uint64_t m_count = 0;
    std::uint64_t m_outOfOrder = 0;
    std::uint64_t m_foreign = 0;
    std::uint32_t m_last = 0;

private:
    std::uint32_t m_id;
    std::mutex& m_mutex;
    std::condition_variable& m_progress;
};

// Puts the id in bytes 0 to 3 and the sequence in bytes 4 to 7, both in host byte order. The size
// must be at least 8, or the copies would run past the buffer.
std::vector<std::uint8_t> Numbered(std::uint32_t id, std::uint32_t sequence, std::size_t size = 32)
{
    std::vector<std::uint8_t> data(size, 0);
    std::memcpy(data.data(), &id, 4);
    std::memcpy(data.data() + 4, &sequence, 4);
    return data;
}

// The kernel's count of datagrams it dropped for the UDP socket bound to 0.0.0.0:port.
std::uint64_t KernelDrops(std::uint16_t port)
{
    std::ifstream table("/proc/net/udp");
    std::string line;
    char wanted[32];
    // The table shows addresses and ports in hexadecimal, so port 6111 is looked up as
    // "00000000:17DF".
    std::snprintf(wanted, sizeof(wanted), "00000000:%04X", port);
    while (std::getline(table, line))
    {
        if (line.find(wanted) == std::string::npos)
        {
            continue;
        }
        std::istringstream fields(line);
        std::string field;
        std::string last;
        // The drop count is the last column of the row, so the loop simply keeps the final field.
        while (fields >> field)
        {
            last = field;
        }
        return std::stoull(last);
    }
    return 0;
}

class UdpHubBurstTest : public HubFixture
{
protected:
    void SetUp() override
    {
        StartHub();
        for (std::uint32_t s = 0; s < cSenders; ++s)
        {
            // Sender s uses 127.0.1.(s+1) and its receiver expects id s in the payload. A datagram
            // routed to the wrong receiver therefore shows up as foreign there.
            const std::string address = "127.0.1." + std::to_string(s + 1);
            m_peers.push_back(std::make_unique<Peer>(address.c_str()));
            m_receivers.push_back(std::make_shared<SequenceReceiver>(s, m_mutex, m_progress));
            ASSERT_TRUE(m_hub->Subscribe(Ip(address.c_str()), m_receivers.back()));
        }
        m_to = At(SocketId::UnicastPri);
    }

    // The receivers count on the hub's thread: read only while m_mutex is held.
    std::uint64_t DeliveredLocked() const
    {
        std::uint64_t total = 0;
        for (const auto& r : m_receivers)
        {
            total += r->m_count;
        }
        return total;
    }

    // Must not be called while m_mutex is held, because std::mutex is not recursive. Code that
    // already has the lock uses DeliveredLocked.
    std::uint64_t Delivered()
    {
        std::lock_guard lock(m_mutex);
        return DeliveredLocked();
    }

    // Waits (bounded) until at least count numbered datagrams were delivered.
    bool WaitDelivered(std::uint64_t count)
    {
        std::unique_lock lock(m_mutex);
        return m_progress.wait_for(lock, std::chrono::seconds(10),
                                   [&] { return DeliveredLocked() >= count; });
    }

    std::mutex m_mutex;
    std::condition_variable m_progress;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::vector<std::shared_ptr<SequenceReceiver>> m_receivers;
    Platform::SocketAddress m_to;
};

TEST_F(UdpHubBurstTest, HundredThousandDatagramsReachTheirReceiversInOrder)
{
    constexpr std::uint32_t cPerSender = 25000;
    constexpr std::uint64_t cWindow = 64; // in flight: well inside the socket's receive buffer
    Peer stranger("127.0.1.200");
    std::uint64_t sent = 0;
    for (std::uint32_t i = 0; i < cPerSender; ++i)
    {
        for (std::uint32_t s = 0; s < cSenders; ++s)
        {
            m_peers[s]->SendTo(Numbered(s, i), m_to);
            ++sent;
        }
        // Runs for i = 0, 100, ... 24900, which is 250 rounds. These extras are not added to sent,
        // because none of them may raise a receiver's m_count.
        if (i % 100 == 0)
        {
            stranger.SendTo(Numbered(0, i), m_to);          // nobody's: dropped
            m_peers[0]->SendTo(Numbered(0, i, 1600), m_to); // oversized: dropped
            m_peers[1]->SendTo({1, 2, 3}, m_to);            // too short to be numbered
        }
        // Keeps the sender from outrunning the hub. With 68 sent and 3 delivered, 68 exceeds 67,
        // so it waits for 36 deliveries, leaving at most 32 in flight before it goes on.
        if (sent > Delivered() + cWindow)
        {
            ASSERT_TRUE(WaitDelivered(sent - cWindow / 2)) << "stalled after " << Delivered();
        }
    }
    ASSERT_TRUE(WaitDelivered(sent));

    std::lock_guard lock(m_mutex);
    for (std::uint32_t s = 0; s < cSenders; ++s)
    {
        EXPECT_EQ(m_receivers[s]->m_count, cPerSender) << "sender " << s;
        EXPECT_EQ(m_receivers[s]->m_outOfOrder, 0u) << "sender " << s;
        EXPECT_EQ(m_receivers[s]->m_last, cPerSender - 1) << "sender " << s;
    }
    EXPECT_EQ(m_receivers[0]->m_foreign, 0u) << "oversized datagrams are never delivered";
    // The last short datagram was sent to the same socket before the final numbered ones, so it
    // has been handled by the time those are all delivered.
    EXPECT_EQ(m_receivers[1]->m_foreign, 250u) << "short ones reach their receiver, which refuses them";
}

TEST_F(UdpHubBurstTest, AFloodLosesOnlyWhatTheKernelDropped)
{
    constexpr std::uint32_t cPerSender = 20000;
    // The kernel's count is cumulative for the socket, so only the difference from this starting
    // value belongs to the flood.
    const std::uint64_t dropsBefore = KernelDrops(m_to.port);
    for (std::uint32_t i = 0; i < cPerSender; ++i)
    {
        for (std::uint32_t s = 0; s < cSenders; ++s)
        {
            m_peers[s]->SendTo(Numbered(s, i), m_to);
        }
    }
    // A last datagram per sender: once each receiver has its own, everything sent before it
    // was handled or dropped. A marker may itself be dropped while the flood drains: then the
    // next round sends another.
    std::uint32_t marker = cPerSender;
    // Each round uses a new number, so a late marker from an earlier round cannot satisfy the
    // equality test below, and the sequences keep rising.
    for (;; ++marker)
    {
        ASSERT_LT(marker, cPerSender + 100) << "the flood never drained";
        for (std::uint32_t s = 0; s < cSenders; ++s)
        {
            m_peers[s]->SendTo(Numbered(s, marker), m_to);
        }
        // The lock lives for one round only. The receivers need the mutex to count, so it must be
        // free again while the next markers are sent.
        std::unique_lock lock(m_mutex);
        const bool arrived = m_progress.wait_for(
            lock, std::chrono::seconds(2),
            [&]
            {
                return std::all_of(m_receivers.begin(), m_receivers.end(),
                                   [&](const auto& r) { return r->m_count > 0 && r->m_last == marker; });
            });
        if (arrived)
        {
            break;
        }
    }
    // One past the last marker sent. If the second round succeeds, marker is 20001 and
    // lastSequence 20002, so there were 4 * 2 = 8 markers and 80008 datagrams in all.
    const std::uint32_t lastSequence = marker + 1;
    const std::uint64_t markers = cSenders * (lastSequence - cPerSender);
    const std::uint64_t sent = std::uint64_t{cSenders} * cPerSender + markers;
    const std::uint64_t dropped = KernelDrops(m_to.port) - dropsBefore;

    std::lock_guard lock(m_mutex);
    const std::uint64_t seen = DeliveredLocked();
    EXPECT_EQ(seen + dropped, sent);
    // Without this, the sum above would also hold if the hub had received nothing but markers and
    // the kernel had dropped the rest.
    EXPECT_GT(seen, markers) << "the hub kept receiving through the flood";
    for (const auto& receiver : m_receivers)
    {
        EXPECT_EQ(receiver->m_outOfOrder, 0u);
        EXPECT_EQ(receiver->m_foreign, 0u);
    }
}

} // namespace
