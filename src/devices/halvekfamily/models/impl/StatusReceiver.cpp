/*
 * Splits each status section into meter peaks, temperature, LEDs and encoder values on the receive
 * thread, and announces changes on the UI thread. Parse stores a changed value together with its
 * due flag and asks for a hand-over; DeliverStatus later claims the flags and raises the matching
 * events. One mutex guards values and flags.
 */
#include "devices/halvekfamily/models/impl/StatusReceiver.h"

#include "vt/lib/ByteOrder.h"

#include <utility>

namespace Devices::HalvekFamily::Models::Impl
{

using Vt::Device::Types::VolPan;
using Vt::Lib::ByteOrder;

StatusReceiver::StatusReceiver(const FamilyLayout& layout)
    : Vt::Device::Models::Impl::StatusReceiver(static_cast<std::int32_t>(layout.StatusSize()),
                                               static_cast<std::int32_t>(layout.NumModuleReportTypes())),
      m_numMeters(layout.numMeters), m_meterPeaks(layout.numMeters)
{
}

std::int32_t StatusReceiver::Temperature() const
{
    std::lock_guard lock(m_locker);
    return m_temperature;
}

StatusReceiver::VolPans StatusReceiver::GetVolPans() const
{
    std::lock_guard lock(m_locker);
    return m_volPans;
}

std::uint8_t StatusReceiver::Leds() const
{
    std::lock_guard lock(m_locker);
    return m_leds;
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool)
{
    // The base hands exactly the section's bytes; a shorter one is not read at all.
    if (block.size() < m_numMeters + FamilyLayout::cStatusTail)
        return;
    m_meterPeaks.Update(block.subspan(0, m_numMeters));

    // With 20 meters the temperature is byte 20, the LEDs byte 21, and the first VolPan starts at
    // byte 22.
    const auto temperature = static_cast<std::int32_t>(ByteOrder::LoadLe<std::int8_t>(block, m_numMeters));
    const auto leds = ByteOrder::LoadLe<std::uint8_t>(block, m_numMeters + 1);
    VolPans volPans{};
    for (std::size_t e = 0; e < volPans.size(); ++e)
        volPans[e] = VolPan::Read(block, m_numMeters + 2 + e * VolPan::Size);

    bool changed = false;
    {
        // Value and flag change under one lock, so a delivery never sees a flag without its value.
        // A flag stays set until delivered: 10, 12, 10 before a delivery still raises one event.
        std::lock_guard lock(m_locker);
        if (StoreLatest(m_temperature, temperature))
            m_temperatureDue = changed = true;
        if (StoreLatest(m_volPans, volPans))
            m_volumesDue = changed = true;
        if (StoreLatest(m_leds, leds))
            m_ledsDue = changed = true;
    }
    // Asked after the lock is released: without a UI dispatcher the delivery runs at once.
    if (changed)
        RequestHandOver();
}

void StatusReceiver::DeliverStatus()
{
    bool temperatureDue = false;
    bool volumesDue = false;
    bool ledsDue = false;
    {
        // Claiming the flags clears them, so a change arriving during the events below is due
        // again for the next delivery.
        std::lock_guard lock(m_locker);
        temperatureDue = std::exchange(m_temperatureDue, false);
        volumesDue = std::exchange(m_volumesDue, false);
        ledsDue = std::exchange(m_ledsDue, false);
    }
    // Raised without the lock, because Temperature() and the handlers' getters take the same
    // non-recursive mutex.
    if (temperatureDue)
        m_onTemperature.Raise(Temperature());
    if (volumesDue)
        m_onChanged.Raise(StatusEventType::Volume);
    if (ledsDue)
        m_onChanged.Raise(StatusEventType::Led);
}

} // namespace Devices::HalvekFamily::Models::Impl
