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

    // The flags of this status, stored by the base before it calls here: each event carries
    // the value that raised it, whatever a later status brings before it runs.
    const std::uint32_t flags = DeviceFlags();
    const std::uint32_t changed = force ? 0xFFFFFFFFu : FlagsDifference();
    if ((changed & Raw::Status::RxLocksMask) != 0)
    {
        const auto locks = static_cast<std::uint8_t>(flags >> Raw::Status::FirstRxLockBit);
        Ui().Enqueue([this, locks] { m_onRxLocks.Raise(locks); });
    }
    if ((changed & Raw::Status::TxLockMask) != 0)
    {
        const bool locked = (flags & Raw::Status::TxLockMask) != 0;
        Ui().Enqueue([this, locked] { m_onTxLock.Raise(locked); });
    }
}

} // namespace Devices::TarnE::Models::Impl
