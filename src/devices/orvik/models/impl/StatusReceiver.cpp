/*
 * Feeds meter bytes to the peak holder and turns on-air changes into an event, marked as due in
 * Parse and raised in DeliverStatus.
 */
#include "devices/orvik/models/impl/StatusReceiver.h"

#include "devices/orvik/models/raw/Status.h"

namespace Devices::Orvik::Models::Impl
{

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(static_cast<std::int32_t>(Raw::Status::Size),
                                               Raw::Status::NumReportTypes),
      m_meterPeaks(Raw::Status::NumMeters)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    m_meterPeaks.Update(Raw::Status::Meters(block));
    // Without subscribers nothing is marked, so a later subscriber waits for the next change or
    // forced parse.
    if (((FlagsDifference() & Raw::Status::cOnAirMask) != 0 || force) && m_onOnAir.HasSubscribers())
        MarkDue(1);
}

void StatusReceiver::DeliverStatus()
{
    if (TakeDue() != 0)
        m_onOnAir.Raise((DeviceFlags() & Raw::Status::cOnAirMask) != 0);
}

} // namespace Devices::Orvik::Models::Impl
