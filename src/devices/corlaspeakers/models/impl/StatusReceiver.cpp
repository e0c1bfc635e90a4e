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
    m_potValue.store(status.potValue);

    const std::int32_t volume = status.volume;
    if (m_volume.exchange(volume) != volume || force)
        Ui().Enqueue([this, volume] { m_onVolume.Raise(volume); });
    const std::int32_t temperature = status.temperature;
    if (m_temperature.exchange(temperature) != temperature || force)
        Ui().Enqueue([this, temperature] { m_onTemperature.Raise(temperature); });
}

} // namespace Devices::CorlaSpeakers::Models::Impl
