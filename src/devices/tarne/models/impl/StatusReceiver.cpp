/*
 * Takes meter peaks and lock changes from each status, marks the affected lock events as due and
 * raises them later from the flags current at delivery.
 */
#include "devices/tarne/models/impl/StatusReceiver.h"

#include "devices/tarne/DeviceDefs.h"
#include "devices/tarne/models/raw/Status.h"

namespace Devices::TarnE::Models::Impl
{

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, Raw::Status::NumReportTypes),
      m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    m_meterPeaks.Update(block);

    // A forced status sets every bit, so both events fall due even if no flag changed.
    const std::uint32_t changed = force ? 0xFFFFFFFFu : FlagsDifference();
    const std::uint32_t due = ((changed & Raw::Status::RxLocksMask) != 0 ? cRxLocksDue : 0u) |
                              ((changed & Raw::Status::TxLockMask) != 0 ? cTxLockDue : 0u);
    MarkDue(due);
}

void StatusReceiver::DeliverStatus()
{
    const std::uint32_t due = TakeDue();
    const std::uint32_t flags = DeviceFlags();
    // The shift puts pair 0 in bit 0 and the cast drops the transmit lock: 0x404 gives 0x101, then
    // 0x01.
    if ((due & cRxLocksDue) != 0)
        m_onRxLocks.Raise(static_cast<std::uint8_t>(flags >> Raw::Status::FirstRxLockBit));
    if ((due & cTxLockDue) != 0)
        m_onTxLock.Raise((flags & Raw::Status::TxLockMask) != 0);
}

} // namespace Devices::TarnE::Models::Impl
