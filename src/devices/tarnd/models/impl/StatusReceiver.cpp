/*
 * Carries pair status from the network thread to the UI thread: Parse stores the newest bits under
 * m_locker and asks for a hand-over, and DeliverStatus later collects what is due and raises it.
 */
#include "devices/tarnd/models/impl/StatusReceiver.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/raw/Status.h"

#include <vector>

namespace Devices::TarnD::Models::Impl
{

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, Raw::Status::NumReportTypes),
      m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const auto status = Raw::Status::Read(block);
    m_meterPeaks.Update(status.Meters());

    // 0xFF covers all eight one-bit fields, so a forced pass announces unchanged pairs too.
    const std::uint8_t forceMask = force ? 0xFF : 0;
    bool marked = false;
    {
        std::lock_guard lock(m_locker);
        marked |= m_aes3LockStates.Take(status.aes3LockStates, forceMask);
        marked |= m_inputSelections.Take(status.inputSelections, forceMask);
    }
    if (marked)
        RequestHandOver();
}

void StatusReceiver::DeliverStatus()
{
    std::vector<ReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        m_aes3LockStates.Announce(events);
        m_inputSelections.Announce(events);
    }
    // Handlers run with m_locker released, so a slow one does not block Parse.
    for (const auto& e : events)
        m_onChannelStatus.Raise(e);
}

} // namespace Devices::TarnD::Models::Impl
