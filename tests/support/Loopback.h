/*
 * Peer wraps a real datagram socket and turns its non-blocking receive into a bounded wait, while
 * RecordingReceiver copies what it is handed into a list that a test can wait on and read. A mutex
 * guards that list, so delivery and the test may run on different threads.
 */
#pragma once
// Small helpers for tests on loopback: a plain socket at a 127.x address standing in for a
// device, and a receiver that records what the hub hands it.
#include "platform/DatagramSocket.h"
#include "platform/IoThread.h"
#include "vt/network/IUdpReceiver.h"

#include <arpa/inet.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport
{

// The result is in network byte order, as inet_addr gives it; text that is no address yields
// INADDR_NONE, the same value as 255.255.255.255.
inline std::uint32_t Ip(const char* text)
{
    return ::inet_addr(text);
}

inline std::vector<std::uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A socket bound to address:0 that sends and, when asked, receives.
class Peer
{
public:
    explicit Peer(const char* address, std::uint16_t port = 0) : m_socket(Platform::IoThread::Shared())
    {
        m_socket.SetReceivePacketInfo(true);
        m_socket.Bind({Ip(address), port});
    }

    Platform::DatagramSocket& Socket() { return m_socket; }
    Platform::SocketAddress Address() const { return m_socket.LocalAddress(); }

    void SendTo(const std::vector<std::uint8_t>& data, Platform::SocketAddress to)
    {
        const auto ec = m_socket.TrySendTo(std::as_bytes(std::span(data)), to);
        if (ec)
        {
            throw std::system_error(ec, "send");
        }
    }

    struct Received
    {
        std::vector<std::uint8_t> bytes;
        Platform::ReceivedDatagram meta;
    };

    // The next datagram, waiting up to timeout; nothing when none came.
    std::optional<Received> Receive(std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        Received got;
        got.bytes.resize(2048);
        // One deadline covers every turn of the loop, so wake-ups without a datagram don't extend
        // the wait.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            const auto ec = m_socket.TryReceive(std::as_writable_bytes(std::span(got.bytes)), got.meta);
            if (!ec)
            {
                got.bytes.resize(got.meta.size);
                return got;
            }
            // A time-out and a real socket error both end as nullopt. Since this check follows a
            // read attempt, a zero timeout still takes a datagram already queued, and one arriving
            // right at the deadline gets a last try.
            if (ec != std::errc::operation_would_block || std::chrono::steady_clock::now() >= deadline)
            {
                return std::nullopt;
            }
            // A promise can be set only once, so each wait needs a fresh handler.
            auto ready = std::make_shared<Ready>();
            auto future = ready->promise.get_future();
            m_socket.AsyncWaitReadable(ready);
            future.wait_until(deadline);
        }
    }

private:
    struct Ready : Platform::IReadyHandler
    {
        void OnReady(std::error_code) override { promise.set_value(); }
        std::promise<void> promise;
    };

    Platform::DatagramSocket m_socket;
};

// Records every datagram the hub routes to it.
class RecordingReceiver : public Vt::Network::IUdpReceiver
{
public:
    struct Entry
    {
        std::vector<std::uint8_t> bytes;
        Vt::Common::Endpoint sender;
        Platform::PacketInfo info;
    };

    void OnReceived(const Vt::Network::Datagram& datagram) override
    {
        auto reader = datagram.GetReader();
        const auto bytes = reader.ConsumeAll();
        {
            std::lock_guard lock(m_mutex);
            // The bytes are copied, so an entry stays valid whatever happens to the datagram's
            // buffer after this call.
            m_entries.push_back({{bytes.begin(), bytes.end()}, datagram.senderEp, datagram.info});
        }
        m_changed.notify_all();
    }

    // Returns a copy, so the caller can walk it while more datagrams arrive.
    std::vector<Entry> Entries() const
    {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }

    std::size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

    // Waits (bounded) until at least count datagrams arrived.
    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock lock(m_mutex);
        // The condition is tested before the first wait too, so datagrams that came earlier count.
        return m_changed.wait_for(lock, timeout, [&] { return m_entries.size() >= count; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
};

} // namespace TestSupport
