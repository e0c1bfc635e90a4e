// Real UDP on loopback only.
#include "platform/DatagramSocket.h"
#include "platform/IoThread.h"

#include <arpa/inet.h>
#include <net/if.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

namespace
{

using Platform::DatagramSocket;
using Platform::SocketAddress;

std::uint32_t Ip(const char* text)
{
    return ::inet_addr(text);
}

// Turns the handler's callback into a future that the test thread can wait on with a bound. A
// promise takes one value and hands out one future, so each wait needs a fresh instance: a second
// OnReady would throw std::future_error on the calling thread.
class ReadyPromise : public Platform::IReadyHandler
{
public:
    void OnReady(std::error_code error) override { m_promise.set_value(error); }
    std::future<std::error_code> Future() { return m_promise.get_future(); }

private:
    std::promise<std::error_code> m_promise;
};

// Waits (bounded) until the socket is readable, or for the reason it never will be.
std::error_code WaitReadable(DatagramSocket& socket)
{
    // Shared and not a plain local, because after a time-out this function returns while the
    // socket's wait is still outstanding.
    auto handler = std::make_shared<ReadyPromise>();
    auto future = handler->Future();
    socket.AsyncWaitReadable(handler);
    // The bound turns a wake-up that never comes into a failed assertion instead of a hanging run.
    // An empty error code means readable, hence the ASSERT_FALSE around the calls.
    if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
    {
        return std::make_error_code(std::errc::timed_out);
    }
    return future.get();
}

// A view that owns nothing. In a call such as TrySendTo(Bytes({std::byte{1}}), to) the temporary
// vector lives until the full expression ends, which covers the send, but the result must not be
// kept in a variable.
std::span<const std::byte> Bytes(const std::vector<std::byte>& data)
{
    return {data.data(), data.size()};
}

class DatagramSocketTest : public ::testing::Test
{
protected:
    // A fixture is built for each test, so no two tests share an I/O thread. Sockets local to a
    // test body are destroyed before this member, which they were constructed with.
    Platform::IoThread m_io;
};

TEST_F(DatagramSocketTest, ReceivesWithSenderAndArrivalInterface)
{
    DatagramSocket receiver(m_io);
    receiver.SetReceivePacketInfo(true);
    // Port 0 lets the kernel pick a free port, and LocalAddress reads it back, so runs side by
    // side do not collide on a fixed number.
    receiver.Bind({Ip("127.0.0.1"), 0});
    const SocketAddress to = receiver.LocalAddress();
    ASSERT_NE(to.port, 0);

    DatagramSocket sender(m_io);
    sender.Bind({Ip("127.0.0.2"), 0});
    const std::vector<std::byte> hello{std::byte{'h'}, std::byte{'i'}, std::byte{'!'}};
    ASSERT_FALSE(sender.TrySendTo(Bytes(hello), to));
    ASSERT_FALSE(sender.TrySendTo({}, to));
    // 500 bytes more than the receive buffer below, to force a truncation.
    const std::vector<std::byte> oversized(2000, std::byte{7});
    ASSERT_FALSE(sender.TrySendTo(Bytes(oversized), to));

    ASSERT_FALSE(WaitReadable(receiver));
    std::vector<std::byte> buffer(1500);
    Platform::ReceivedDatagram got;
    ASSERT_FALSE(receiver.TryReceive(buffer, got));
    EXPECT_EQ(got.size, 3u);
    EXPECT_FALSE(got.truncated);
    EXPECT_EQ(buffer[2], std::byte{'!'});
    EXPECT_EQ(got.sender.ipBe, Ip("127.0.0.2"));
    EXPECT_EQ(got.sender.port, sender.LocalAddress().port);
    EXPECT_EQ(got.info.interfaceIndex, static_cast<std::int32_t>(::if_nametoindex("lo")));
    EXPECT_EQ(got.info.destinationIpBe, Ip("127.0.0.1"));

    // An empty datagram succeeds with size 0, so a caller must recognise an empty queue by
    // operation_would_block and not by the size.
    ASSERT_FALSE(receiver.TryReceive(buffer, got));
    EXPECT_EQ(got.size, 0u) << "a zero-length datagram is a datagram";

    // For the 2000-byte datagram, size is what was stored, 1500, and not the length sent. The
    // other 500 bytes are gone: the next call finds the queue empty.
    ASSERT_FALSE(receiver.TryReceive(buffer, got));
    EXPECT_TRUE(got.truncated);
    EXPECT_EQ(got.size, buffer.size());

    EXPECT_EQ(receiver.TryReceive(buffer, got), std::errc::operation_would_block);
}

TEST_F(DatagramSocketTest, ABatchedReceiveTakesWhatIsWaitingInArrivalOrder)
{
    DatagramSocket receiver(m_io);
    receiver.SetReceivePacketInfo(true);
    receiver.Bind({Ip("127.0.0.1"), 0});
    const SocketAddress to = receiver.LocalAddress();
    DatagramSocket first(m_io);
    first.Bind({Ip("127.0.0.2"), 0});
    DatagramSocket second(m_io);
    second.Bind({Ip("127.0.0.3"), 0});
    // The senders alternate, so a slot filled with another datagram's address or data shows up in
    // the checks.
    ASSERT_FALSE(first.TrySendTo(Bytes({std::byte{1}}), to));
    ASSERT_FALSE(second.TrySendTo(Bytes(std::vector<std::byte>(40, std::byte{2})), to));
    ASSERT_FALSE(first.TrySendTo(Bytes({std::byte{3}, std::byte{3}}), to));

    // Two slots, the second of them too small: three waiting fill two, the third stays.
    std::vector<std::byte> large(1500);
    std::vector<std::byte> small(8);
    // The slots refer to the vectors and hold no copy, as the check on large[0] shows. The vectors
    // must therefore outlive the slots and not be resized meanwhile.
    std::vector<Platform::ReceiveSlot> slots{{large, {}}, {small, {}}};
    std::size_t count = 0;
    ASSERT_FALSE(WaitReadable(receiver));
    ASSERT_FALSE(receiver.TryReceiveMany(slots, count));
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(slots[0].datagram.size, 1u);
    EXPECT_EQ(large[0], std::byte{1});
    EXPECT_EQ(slots[0].datagram.sender.ipBe, Ip("127.0.0.2"));
    EXPECT_EQ(slots[0].datagram.info.destinationIpBe, Ip("127.0.0.1"));
    EXPECT_TRUE(slots[1].datagram.truncated);
    EXPECT_EQ(slots[1].datagram.size, small.size());
    EXPECT_EQ(slots[1].datagram.sender.ipBe, Ip("127.0.0.3"));
    EXPECT_EQ(slots[1].datagram.sender.port, second.LocalAddress().port);

    // The same slots are used again: slot 0 must go from size 1 to size 2, with nothing left over
    // from the first batch.
    ASSERT_FALSE(receiver.TryReceiveMany(slots, count));
    ASSERT_EQ(count, 1u) << "fewer than the slots: none left";
    EXPECT_EQ(slots[0].datagram.size, 2u);
    EXPECT_FALSE(slots[0].datagram.truncated);
    EXPECT_EQ(receiver.TryReceiveMany(slots, count), std::errc::operation_would_block);
    // The count is reset even when the call fails, so a caller that loops over count slots does
    // not handle old datagrams twice.
    EXPECT_EQ(count, 0u);
}

TEST_F(DatagramSocketTest, ABatchedReceiveFillsMoreSlotsThanOneSystemCallTakes)
{
    DatagramSocket receiver(m_io);
    receiver.Bind({Ip("127.0.0.1"), 0});
    const SocketAddress to = receiver.LocalAddress();
    DatagramSocket sender(m_io);
    sender.Bind({Ip("127.0.0.2"), 0});
    constexpr std::size_t cSent = 40;
    // Each payload is its own sequence number, 0 to 39, which lets the order be checked after the
    // receive.
    for (std::size_t i = 0; i < cSent; ++i)
        ASSERT_FALSE(sender.TrySendTo(Bytes({static_cast<std::byte>(i)}), to));

    // Two slots too many, so the call has to stop because the queue is empty. It must then report
    // 40 and success, although its last attempt found nothing.
    std::vector<std::vector<std::byte>> buffers(cSent + 2, std::vector<std::byte>(16));
    std::vector<Platform::ReceiveSlot> slots;
    // By reference, because the slots keep views: a copied loop variable would leave each slot
    // pointing into a destroyed vector.
    for (auto& buffer : buffers)
        slots.push_back({buffer, {}});
    ASSERT_FALSE(WaitReadable(receiver));
    std::size_t count = 0;
    ASSERT_FALSE(receiver.TryReceiveMany(slots, count));
    ASSERT_EQ(count, cSent);
    for (std::size_t i = 0; i < cSent; ++i)
    {
        EXPECT_EQ(slots[i].datagram.size, 1u);
        EXPECT_EQ(buffers[i][0], static_cast<std::byte>(i)) << "in arrival order";
    }
}

TEST_F(DatagramSocketTest, ReceivesOnlyGroupsItJoinedOnThatInterface)
{
    const std::uint32_t group = Ip("239.254.50.123");
    const auto lo = static_cast<std::int32_t>(::if_nametoindex("lo"));

    DatagramSocket member(m_io);
    // Both sockets need this before Bind, otherwise the second bind to the same port fails as
    // already in use.
    member.SetReuseAddress(true);
    member.SetReceivePacketInfo(true);
    member.Bind({0, 0});
    const std::uint16_t port = member.LocalAddress().port;
    ASSERT_FALSE(member.JoinGroup(group, lo));

    DatagramSocket bystander(m_io); // same port, never joined
    bystander.SetReuseAddress(true);
    // By default Linux hands group datagrams to every wildcard socket on the port once some socket
    // on the host has joined. The empty queue expected here shows that membership counts per
    // socket.
    bystander.Bind({0, port});

    DatagramSocket sender(m_io);
    // The datagram must leave through the interface the member joined on; without this the routing
    // table would choose one.
    sender.SetMulticastInterface(lo);
    sender.SetMulticastLoopback(true);
    EXPECT_TRUE(sender.MulticastLoopback());
    const std::vector<std::byte> data(4, std::byte{1});
    ASSERT_FALSE(sender.TrySendTo(Bytes(data), {group, port}));

    ASSERT_FALSE(WaitReadable(member));
    std::vector<std::byte> buffer(1500);
    Platform::ReceivedDatagram got;
    ASSERT_FALSE(member.TryReceive(buffer, got));
    EXPECT_EQ(got.info.destinationIpBe, group);
    EXPECT_EQ(got.info.interfaceIndex, lo);
    // Loopback delivers to every matching socket within the send, so the bystander's
    // queue is final by now.
    EXPECT_EQ(bystander.TryReceive(buffer, got), std::errc::operation_would_block);

    ASSERT_FALSE(member.DropGroup(group, lo));
    EXPECT_TRUE(member.DropGroup(group, lo)) << "dropping a group not joined is an error";
}

TEST_F(DatagramSocketTest, OptionsReadBackAndBadJoinsReportErrors)
{
    DatagramSocket socket(m_io);
    socket.SetTtl(3);
    EXPECT_EQ(socket.Ttl(), 3);
    socket.SetMulticastLoopback(false);
    EXPECT_FALSE(socket.MulticastLoopback());
    // A failed join comes back as an error code and does not throw, unlike Bind on a closed
    // socket. In the second join the interface index 1 is normally loopback, so the address alone
    // is at fault.
    EXPECT_TRUE(socket.JoinGroup(Ip("239.254.50.123"), 9999)) << "no such interface";
    EXPECT_TRUE(socket.JoinGroup(Ip("10.0.0.1"), 1)) << "not a group address";
}

TEST_F(DatagramSocketTest, CloseEndsOutstandingWaitsAndLaterCalls)
{
    DatagramSocket socket(m_io);
    socket.Bind({Ip("127.0.0.1"), 0});
    auto handler = std::make_shared<ReadyPromise>();
    auto future = handler->Future();
    // Nothing is ever sent to this socket, so only Close can end the wait.
    socket.AsyncWaitReadable(handler);

    socket.Close();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(future.get(), std::errc::operation_canceled);
    EXPECT_FALSE(socket.IsOpen());
    // A wait begun after Close must still call its handler; were it dropped, this would come back
    // as timed_out. Direct calls differ: TryReceive returns bad_file_descriptor and Bind throws.
    EXPECT_EQ(WaitReadable(socket), std::errc::operation_canceled);
    std::vector<std::byte> buffer(16);
    Platform::ReceivedDatagram got;
    EXPECT_EQ(socket.TryReceive(buffer, got), std::errc::bad_file_descriptor);
    EXPECT_THROW(socket.Bind({0, 0}), std::system_error);
    // Closing twice is allowed and has no effect.
    socket.Close();
}

TEST_F(DatagramSocketTest, AsyncSendReportsCompletionOnTheIoThread)
{
    DatagramSocket receiver(m_io);
    receiver.Bind({Ip("127.0.0.1"), 0});
    // Never bound: the kernel assigns a port on the first send.
    DatagramSocket sender(m_io);
    const std::vector<std::byte> data(10, std::byte{5});
    std::promise<bool> done;
    // The thread can only be checked inside the callback, so one bool carries both facts, no error
    // and the right thread. The callback refers to locals, which is why the test waits for it
    // before going on.
    sender.AsyncSendTo(Bytes(data), receiver.LocalAddress(),
                       [&](std::error_code ec) { done.set_value(!ec && m_io.IsCurrentThread()); });
    auto future = done.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(future.get());
    ASSERT_FALSE(WaitReadable(receiver));
}

// Counts the handler's calls, so a wait that completes twice shows.
class CountingReady : public Platform::IReadyHandler
{
public:
    void OnReady(std::error_code error) override
    {
        // Only the first call fills the promise. A second set_value would throw on the calling
        // thread, whereas the count lets the test report the duplicate.
        if (++m_calls == 1)
            m_promise.set_value(error);
    }
    std::future<std::error_code> Future() { return m_promise.get_future(); }
    int Calls() const { return m_calls; }

private:
    // Atomic because the test thread reads it while OnReady may run on another thread.
    std::atomic<int> m_calls{0};
    std::promise<std::error_code> m_promise;
};

TEST_F(DatagramSocketTest, AShortenedTimedWaitCompletesOnceSoonAndNeverLater)
{
    using std::chrono::microseconds;
    using std::chrono::seconds;
    struct Case
    {
        microseconds wait;
        microseconds shortenTo;
    };
    // A minute cut to a millisecond; a few milliseconds that a longer "shortening" leaves be.
    for (const Case& c : {Case{seconds(60), microseconds(1000)}, Case{microseconds(5000), seconds(60)}})
    {
        DatagramSocket socket(m_io);
        socket.Bind({Ip("127.0.0.1"), 0});
        auto handler = std::make_shared<CountingReady>();
        auto future = handler->Future();
        // The wait starts on the I/O thread while the test thread asks for the shortening right
        // behind it. The shortening must count even if the posted task has not run yet, or the
        // first case would last its full 60 seconds.
        m_io.Post([&socket, handler, c] { socket.AsyncWaitFor(c.wait, handler); });
        socket.ShortenWaitFor(c.shortenTo);
        // Five seconds separates right from wrong in both cases: 60 s must become 1 ms, and 5 ms
        // must not become 60 s.
        ASSERT_EQ(future.wait_for(seconds(5)), std::future_status::ready) << c.wait.count();
        // A timed wait that runs out is a success with an empty error code, not timed_out.
        EXPECT_FALSE(future.get());
        std::promise<void> drained; // what the I/O thread had queued has run
        m_io.Post([&] { drained.set_value(); });
        drained.get_future().wait();
        EXPECT_EQ(handler->Calls(), 1);
    }
}

TEST_F(DatagramSocketTest, CloseEndsAShortenedTimedWaitAsCancelled)
{
    DatagramSocket socket(m_io);
    socket.Bind({Ip("127.0.0.1"), 0});
    auto handler = std::make_shared<CountingReady>();
    auto future = handler->Future();
    m_io.Post([&socket, handler] { socket.AsyncWaitFor(std::chrono::seconds(60), handler); });
    // Both 60 s and 30 s exceed the bound below, so an end within five seconds can only come from
    // Close.
    socket.ShortenWaitFor(std::chrono::seconds(30));
    socket.Close();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(future.get(), std::errc::operation_canceled);
    EXPECT_EQ(handler->Calls(), 1);
}

} // namespace
