#pragma once
// Doubles for the device framework's unit tests: a product row, a status receiver with no module
// blocks, a hub that records what is sent and hands datagrams to its subscribers without
// sockets, a log that keeps its lines, and small byte builders that frame packets by hand from
// the documented layouts.
#include "support/FakeProductInfo.h"
#include "support/RecordingLog.h"
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/models/impl/StatusReceiver.h"
#include "vt/lib/ILogViewerVm.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/network/IUdpHub.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace DeviceTests
{

using Bytes = std::vector<std::uint8_t>;

using TestSupport::FakeProductInfo;

// The framework's four report types and nothing of a model's own.
class PlainReceiver final : public Vt::Device::Models::Impl::StatusReceiver
{
public:
    PlainReceiver() : StatusReceiver(0, 0) {}
};

inline std::uint32_t IpBe(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    // As the address lies in memory: first octet in the lowest byte.
    return static_cast<std::uint32_t>(a) | (static_cast<std::uint32_t>(b) << 8) |
           (static_cast<std::uint32_t>(c) << 16) | (static_cast<std::uint32_t>(d) << 24);
}

inline const Vt::Common::Endpoint cEp0{IpBe(10, 0, 0, 2), 41161};
inline const Vt::Common::Endpoint cEp1{IpBe(10, 1, 0, 2), 41161};

inline std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity>
MakeIdentity(Vt::Common::Endpoint ep0 = cEp0, Vt::Common::Endpoint ep1 = cEp1,
             Vt::Products::HipType hip = Vt::Products::HipType::Bhip, bool isFake = false)
{
    return std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
        0x1122334455667788ull, "Stage Left", std::make_shared<FakeProductInfo>(hip), ep0, ep1, isFake);
}

inline std::shared_ptr<Vt::Device::Models::DeviceInfo>
MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, std::uint32_t rx = 2,
         std::uint32_t tx = 2, bool legacyTransport = false, bool legacyPresets = false)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), rx, tx, std::vector<Vt::Device::Types::AdcFilter>{},
        std::vector<Vt::Device::Types::DacFilter>{}, std::vector<Vt::Device::Types::Srate>{},
        std::vector<Vt::Device::Types::ClockSource>{}, legacyTransport, legacyPresets);
}

// A hub without sockets: records every send and every subscription, and delivers datagrams
// to the receiver subscribed for their source as the real hub would.
class FakeHub final : public Vt::Network::IUdpHub
{
public:
    struct Sent
    {
        Bytes bytes;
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
        sent.push_back({Bytes(data.begin(), data.end()), endpoint});
    }

    // Hands a datagram from `from` to the subscribed receiver; false when nobody listens.
    bool Deliver(const Bytes& datagram, Vt::Common::Endpoint from)
    {
        return DeliverFromAddressOf(datagram, from.IpBe(), from);
    }

    // Delivers to whoever holds the address, whatever the source endpoint's address says.
    bool DeliverFromAddressOf(const Bytes& datagram, std::uint32_t subscribedIp, Vt::Common::Endpoint from)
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

// A device datagram framed by hand: plain magic "VT Ctrl\0", size (bit 15 for a part),
// opcode, flags, sequence byte and three zero bytes, then the payload.
inline Bytes DeviceDatagram(std::uint8_t opcode, const Bytes& payload, std::uint8_t sequence = 0,
                            std::uint8_t flags = 0, bool multiPacket = false)
{
    Bytes d{'V', 'T', ' ', 'C', 't', 'r', 'l', 0};
    const std::size_t size = 16 + payload.size();
    d.push_back(static_cast<std::uint8_t>(size));
    d.push_back(static_cast<std::uint8_t>((size >> 8) | (multiPacket ? 0x80 : 0)));
    d.push_back(opcode);
    d.push_back(flags);
    d.insert(d.end(), {sequence, 0, 0, 0});
    d.insert(d.end(), payload.begin(), payload.end());
    return d;
}

// Opcodes as they are on the wire.
enum WireOpcode : std::uint8_t
{
    WStatus = 1,
    WSetControl = 3,
    WConfig = 6,
    WGetConfig = 7,
    WSetPassword = 9,
    WReport = 10,
    WGetReport = 11,
    WSetPreset = 12,
};

inline std::uint16_t Le16(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::uint64_t Le64(const Bytes& b, std::size_t at)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
    return v;
}

inline Bytes Payload(const Bytes& datagram)
{
    return Bytes(datagram.begin() + 16, datagram.end());
}

} // namespace DeviceTests
