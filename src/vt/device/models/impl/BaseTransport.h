#pragma once
// The packet layer between one opened device and the UDP hub. It takes from the hub every
// datagram whose source is one of the device's two addresses, checks and dispatches it, and
// sends every packet to both of the device's end points, throttled. It follows the identity's
// end points and restarts when one changes. Transport and LegacyTransport add the block framing
// of current and of older firmware.
//
// Threads: receiving runs on the hub's I/O thread; sending (MakePacket, write, Send) on one
// thread, the UI thread, one packet after the other.
#include "vt/device/models/IDeviceIdentity.h"
#include "vt/device/models/ISender.h"
#include "vt/device/models/impl/SendThrottle.h"
#include "vt/device/models/protocol/PacketCodec.h"
#include "vt/device/models/protocol/TransportParams.h"
#include "vt/network/IUdpHub.h"

#include <memory>
#include <mutex>

namespace Vt::Device::Models::Impl
{

class BaseTransport : public Protocol::PacketCodec, public ISender
{
public:
    ~BaseTransport() override;

    const Protocol::TransportParams& TransportParams() const { return m_transportParams; }
    const IDeviceIdentity& DeviceIdentity() const { return *m_deviceIdentity; }

    Vt::Lib::NativeWriter MakePacket(Protocol::EOpcode opcode, std::uint32_t payloadSize,
                                     Protocol::TransactionType transactionType) override;
    // Send errors are logged, never raised: a device that missed a packet shows it in its
    // next status or report.
    void Send(std::uint32_t interpacketGapMs) override;

    // Subscribes both of the device's addresses to the hub (and follows the identity).
    void Start();
    // Unsubscribes; no datagram reaches this transport once Stop has returned. Sending still
    // works.
    void Stop();
    bool IsStarted() const { return m_isStarted; }
    // Releases the transmit buffer; nothing can be sent afterwards.
    void Dispose();

    Vt::Common::Endpoint Ep0() const { return m_ep0; }
    Vt::Common::Endpoint Ep1() const { return m_ep1; }

    // Tests replace the clock of the throttle.
    void SetThrottle(SendThrottle throttle) { m_throttle = std::move(throttle); }

protected:
    // Without a hub the transport neither receives nor sends.
    BaseTransport(std::shared_ptr<const IDeviceIdentity> deviceIdentity,
                  const Protocol::TransportParams& params, std::shared_ptr<Network::IUdpHub> hub);

private:
    class HubReceiver;

    void OnIdentityChanged(std::string_view name);
    void SendTo(std::span<const std::uint8_t> data, const Vt::Common::Endpoint& ep, std::uint32_t gapMs);

    std::shared_ptr<const IDeviceIdentity> m_deviceIdentity;
    Protocol::TransportParams m_transportParams;
    std::shared_ptr<Network::IUdpHub> m_hub;
    Vt::Common::Endpoint m_ep0;
    Vt::Common::Endpoint m_ep1;
    SendThrottle m_throttle;
    std::shared_ptr<HubReceiver> m_receiver;
    Vt::Lib::Subscription m_identitySubscription;
    bool m_isStarted = false;
};

} // namespace Vt::Device::Models::Impl
