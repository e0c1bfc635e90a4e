#pragma once
// A UDP hub without sockets, for unit tests of what sends and receives device datagrams.
#include "vt/lib/NativeBuffer.h"
#include "vt/network/IUdpHub.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace TestSupport
{

// A hub without sockets: records every send and every subscription, and delivers datagrams
// to the receiver subscribed for their source as the real hub would.
class FakeHub final : public Vt::Network::IUdpHub
{
public:
    struct Sent
    {
        std::vector<std::uint8_t> bytes;
        Vt::Common::Endpoint to;
    };

    bool Subscribe(std::uint32_t ipBe, std::shared_ptr<Vt::Network::IUdpReceiver> receiver) override
    {
        std::lock_guard lock(m_mutex);
        ++subscribes;
        if (ipBe == 0 || m_clients.count(ipBe) != 0)
            return false;
        m_clients[ipBe] = std::move(receiver);
        return true;
    }

    void Unsubscribe(std::uint32_t ipBe, const Vt::Network::IUdpReceiver* receiver) override
    {
        std::lock_guard lock(m_mutex);
        ++unsubscribes;
        const auto it = m_clients.find(ipBe);
        if (it != m_clients.end() && it->second.get() == receiver)
            m_clients.erase(it);
    }

    void Send(std::span<const std::uint8_t> data, const Vt::Common::Endpoint& endpoint) override
    {
        std::lock_guard lock(m_mutex);
        if (failSends)
            throw std::runtime_error("SAEA pool exhausted");
        sent.push_back({std::vector<std::uint8_t>(data.begin(), data.end()), endpoint});
    }

    // Hands a datagram from `from` to the subscribed receiver; false when nobody listens.
    bool Deliver(const std::vector<std::uint8_t>& datagram, Vt::Common::Endpoint from)
    {
        return DeliverFromAddressOf(datagram, from.IpBe(), from);
    }

    // Delivers to whoever holds the address, whatever the source endpoint's address says.
    bool DeliverFromAddressOf(const std::vector<std::uint8_t>& datagram, std::uint32_t subscribedIp,
                              Vt::Common::Endpoint from)
    {
        std::shared_ptr<Vt::Network::IUdpReceiver> receiver;
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_clients.find(subscribedIp);
            if (it == m_clients.end())
                return false;
            receiver = it->second;
        }
        Vt::Lib::NativeBuffer buffer(1500);
        std::copy(datagram.begin(), datagram.end(), buffer.Bytes().begin());
        buffer.Produce(static_cast<std::uint32_t>(datagram.size()));
        receiver->OnReceived(Vt::Network::Datagram(buffer, from, {}));
        return true;
    }

    std::size_t ClientCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_clients.size();
    }

    std::vector<Sent> sent;
    int subscribes = 0;
    int unsubscribes = 0;
    bool failSends = false;

private:
    mutable std::mutex m_mutex;
    std::map<std::uint32_t, std::shared_ptr<Vt::Network::IUdpReceiver>> m_clients;
};

} // namespace TestSupport
