#include "vt/device/models/impl/BaseTransport.h"

#include "vt/lib/Logger.h"

#include <exception>

namespace Vt::Device::Models::Impl
{

using Vt::Common::Endpoint;

// What the hub holds for the two addresses: it forwards to the transport until detached. The
// lock makes Stop wait for a datagram being handled, so none reaches a stopped transport.
class BaseTransport::HubReceiver final : public Network::IUdpReceiver
{
public:
    HubReceiver(BaseTransport& owner, std::uint32_t ip0, std::uint32_t ip1)
        : m_owner(&owner), m_ip0(ip0), m_ip1(ip1)
    {
    }

    void OnReceived(const Network::Datagram& datagram) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_owner)
            return;
        // Ports are not compared: a device answers from any port.
        const std::uint32_t from = datagram.senderEp.IpBe();
        if (from == 0 || (from != m_ip0 && from != m_ip1))
            return;
        m_owner->ParseDatagram(datagram.GetReader());
    }

    void Detach()
    {
        std::lock_guard lock(m_mutex);
        m_owner = nullptr;
    }

private:
    // Recursive, so a handler on the I/O thread that stops the transport does not deadlock.
    std::recursive_mutex m_mutex;
    BaseTransport* m_owner;
    const std::uint32_t m_ip0;
    const std::uint32_t m_ip1;
};

BaseTransport::BaseTransport(std::shared_ptr<const IDeviceIdentity> deviceIdentity,
                             const Protocol::TransportParams& params, std::shared_ptr<Network::IUdpHub> hub)
    : PacketCodec(params.MaxPacketSize()), m_deviceIdentity(std::move(deviceIdentity)),
      m_transportParams(params), m_hub(std::move(hub))
{
    if (!m_deviceIdentity)
        throw std::invalid_argument("deviceIdentity");
    // A demonstration device's invented addresses belong to someone else: it never subscribes
    // to the hub and never sends.
    if (m_deviceIdentity->IsFake())
        m_hub.reset();
    m_ep0 = m_deviceIdentity->Ep0();
    m_ep1 = m_deviceIdentity->Ep1();
}

BaseTransport::~BaseTransport()
{
    Stop();
}

Vt::Lib::NativeWriter BaseTransport::MakePacket(Protocol::EOpcode opcode, std::uint32_t payloadSize,
                                                Protocol::TransactionType transactionType)
{
    return PacketCodec::MakePacket(opcode, payloadSize, transactionType);
}

void BaseTransport::Send(std::uint32_t interpacketGapMs)
{
    // The hub copies the bytes before its send returns, so the buffer is free again afterwards.
    const auto data = TxBuffer().Data();
    ClearSendPending();
    if (!m_ep0.Empty())
        SendTo(data, m_ep0, interpacketGapMs);
    if (!m_ep1.Empty())
        SendTo(data, m_ep1, interpacketGapMs);
}

void BaseTransport::SendTo(std::span<const std::uint8_t> data, const Endpoint& ep, std::uint32_t gapMs)
{
    m_throttle.Wait(gapMs);
    if (!m_hub)
        return;
    try
    {
        m_hub->Send(data, ep);
    }
    catch (const std::exception& e)
    {
        Vt::Lib::Logger::Log("Send to " + ep.ToString() + " failed: " + e.what());
    }
}

void BaseTransport::Start()
{
    if (m_isStarted)
        return;
    // The end points may have changed while stopped.
    m_ep0 = m_deviceIdentity->Ep0();
    m_ep1 = m_deviceIdentity->Ep1();
    ResetSequence();
    m_identitySubscription = m_deviceIdentity->PropertyChanged().Subscribe([this](std::string_view name)
                                                                           { OnIdentityChanged(name); });
    m_receiver = std::make_shared<HubReceiver>(*this, m_ep0.IpBe(), m_ep1.IpBe());
    if (m_hub)
    {
        // A device not seen on a network has address 0 there: nothing to subscribe for.
        if (!m_ep0.Empty())
            m_hub->Subscribe(m_ep0.IpBe(), m_receiver);
        if (!m_ep1.Empty() && m_ep1.IpBe() != m_ep0.IpBe())
            m_hub->Subscribe(m_ep1.IpBe(), m_receiver);
    }
    m_isStarted = true;
}

void BaseTransport::Stop()
{
    if (!m_isStarted)
        return;
    m_isStarted = false;
    m_identitySubscription.Unsubscribe();
    if (m_hub)
    {
        m_hub->Unsubscribe(m_ep0.IpBe(), m_receiver.get());
        m_hub->Unsubscribe(m_ep1.IpBe(), m_receiver.get());
    }
    m_receiver->Detach();
    m_receiver.reset();
}

void BaseTransport::Dispose()
{
    Stop();
    TxBuffer().Dispose();
}

void BaseTransport::OnIdentityChanged(std::string_view name)
{
    Endpoint now;
    Endpoint stored;
    if (name == "Ep0")
    {
        now = m_deviceIdentity->Ep0();
        stored = m_ep0;
    }
    else if (name == "Ep1")
    {
        now = m_deviceIdentity->Ep1();
        stored = m_ep1;
    }
    else
    {
        return;
    }
    if (now == stored)
        return;
    Stop();
    Start(); // copies both end points again
}

} // namespace Vt::Device::Models::Impl
