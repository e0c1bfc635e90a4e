/*
 * Turns status blocks into change events in two stages. Parse stores the newest values and marks
 * what differs, and DeliverStatus takes the marks under the same m_locker and raises the events.
 * When several blocks arrive before a delivery, a changed gain gives one event with its latest
 * value.
 */
#include "devices/tarnd/models/impl/legacy/StatusReceiver.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/impl/legacy/raw/Status.h"
#include "vt/device/models/protocol/ReportType.h"

#include <vector>

namespace Devices::TarnD::Models::Impl::Legacy
{

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, 0),
      m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const auto status = Raw::Status::Read(block);
    m_meterPeaks.Update(status.Meters());

    const std::uint8_t byteMask = force ? 0xFF : 0;
    bool marked = false;
    {
        std::lock_guard lock(m_locker);
        // The force masks match the field widths: 32 bits for sixteen two-bit modes here, 16 bits
        // for eight two-bit choices below.
        marked |= m_inputModes.Take(status.inputModes, force ? 0xFFFFFFFFu : 0u);
        for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c)
        {
            if (status.gains[c] == m_gains[c] && !force)
                continue;
            m_gains[c] = status.gains[c];
            // Channel 3 sets bit 3 (0x0008). The bit stays set until delivery, even if a later
            // block brings the old gain back.
            m_gainsDue = static_cast<std::uint16_t>(m_gainsDue | 1u << c);
            marked = true;
        }
        marked |= m_pairings.Take(status.pairings, byteMask);
        marked |= m_inputChoices.Take(status.inputChoices, force ? 0xFFFF : 0);
        marked |= m_inputSelections.Take(status.inputSelections, byteMask);
        marked |= m_aes3LockStates.Take(status.aes3LockStates, byteMask);
    }
    if (marked)
        RequestHandOver();
}

void StatusReceiver::DeliverStatus()
{
    std::vector<ReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        m_inputModes.Announce(events);
        for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c)
        {
            if ((m_gainsDue >> c & 1u) != 0)
                events.push_back({Op::AnalogueGainIndex, static_cast<std::uint8_t>(c), m_gains[c]});
        }
        // Cleared under the lock that covered reading the gains, so a change Parse stores
        // afterwards sets a fresh bit and is not lost.
        m_gainsDue = 0;
        m_pairings.Announce(events);
        m_inputChoices.Announce(events);
        m_inputSelections.Announce(events);
        m_aes3LockStates.Announce(events);
    }
    // The events are copies, so handlers can run without holding up the receive thread.
    for (const auto& e : events)
        m_onChannelStatus.Raise(e);
}

void StatusReceiver::OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation)
{
    if (reportType == static_cast<std::int32_t>(Vt::Device::Models::Protocol::ReportType::OutChannelNames))
    {
        // Confirms the generation at once and returns, bypassing the base handling that the other
        // report types still get.
        ConfirmReportReceived(reportType, generation);
        return;
    }
    Vt::Device::Models::Impl::StatusReceiver::OnReportGenerationChanged(reportType, generation);
}

} // namespace Devices::TarnD::Models::Impl::Legacy
