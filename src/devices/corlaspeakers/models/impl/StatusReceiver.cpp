/*
 * Splits each status block between the threads: Parse stores the values and notes which are due,
 * DeliverStatus raises them later.
 */
#include "devices/corlaspeakers/models/impl/StatusReceiver.h"

#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/models/raw/Status.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, Raw::Status::NumReportTypes),
      m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const auto status = Raw::Status::Read(block);
    m_meterPeaks.Update(status.meters);
    // Only stored; no event announces it.
    m_potValue.store(status.potValue);

    std::uint32_t due = 0;
    const std::int32_t volume = status.volume;
    if (StoreLatest(m_volume, volume) || force)
        due |= cVolumeDue;
    const std::int32_t temperature = status.temperature;
    if (StoreLatest(m_temperature, temperature) || force)
        due |= cTemperatureDue;
    // Marked after the values are stored, so that delivery finds them.
    MarkDue(due);
}

void StatusReceiver::DeliverStatus()
{
    // Volumes 40 and then 42 parsed before this runs give one event, with 42.
    const std::uint32_t due = TakeDue();
    if ((due & cVolumeDue) != 0)
        m_onVolume.Raise(m_volume.load());
    if ((due & cTemperatureDue) != 0)
        m_onTemperature.Raise(m_temperature.load());
}

} // namespace Devices::CorlaSpeakers::Models::Impl
