/*
 * Splits a status block into meter peaks, LEDs and temperature. Parse stores a value before
 * marking it due, so that DeliverStatus, which takes the due bits and loads the values afterwards,
 * has the new one to announce.
 */
#include "devices/compactunits/models/impl/StatusReceiver.h"

#include "devices/compactunits/models/raw/Status.h"

namespace Devices::CompactUnits::Models::Impl
{

StatusReceiver::StatusReceiver(const UnitLayout& layout)
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, layout.numReportTypes),
      m_ledWidth(layout.ledWidth == 2 ? 2 : 1), m_meterPeaks(Raw::Status::NumMeters)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    if (block.size() < Raw::Status::Size)
        return;
    const auto status = Raw::Status::Read(block, m_ledWidth);
    m_meterPeaks.Update(status.Meters());

    std::uint32_t due = 0;
    // StoreLatest stands left of the || so that it runs even when force is set; swapped, a forced
    // pass would skip the store and announce the old value.
    if (StoreLatest(m_leds, status.leds) || force)
        due |= cLedsDue;
    const std::int32_t temperature = status.temperature;
    if (StoreLatest(m_temperature, temperature) || force)
        due |= cTemperatureDue;
    MarkDue(due);
}

void StatusReceiver::DeliverStatus()
{
    const std::uint32_t due = TakeDue();
    if ((due & cLedsDue) != 0)
        m_onLeds.Raise(m_leds.load());
    if ((due & cTemperatureDue) != 0)
        m_onTemperature.Raise(m_temperature.load());
}

} // namespace Devices::CompactUnits::Models::Impl
