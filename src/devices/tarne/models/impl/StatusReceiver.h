#pragma once
// Reads a TarnE's status: the 32 meter peaks of its block are held until captured; the AES3
// receive locks (flag bits 2-9) and the transmit lock (bit 10) are announced on the UI thread
// when the framework's changed-flags mask has their bits, or on a forced status, with the latest
// flags when the UI thread takes them.
#include "devices/tarne/models/IStatusReceiver.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <atomic>
#include <span>

namespace Devices::TarnE::Models::Impl
{

// Not a report intake: a status storm must leave one delivery pending, not one per status.
class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    StatusReceiver();

    const Vt::Lib::Event<std::uint8_t>& OnRxLocks() const override { return m_onRxLocks; }
    const Vt::Lib::Event<bool>& OnTxLock() const override { return m_onTxLock; }
    void InvalidateCache() override { Vt::Device::Models::Impl::StatusReceiver::InvalidateCache(); }

    // Copies the peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    static constexpr std::uint32_t cRxLocksDue = 1;
    static constexpr std::uint32_t cTxLockDue = 2;

    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    Vt::Lib::Event<std::uint8_t> m_onRxLocks;
    Vt::Lib::Event<bool> m_onTxLock;
};

} // namespace Devices::TarnE::Models::Impl
