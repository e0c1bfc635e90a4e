/*
 * Holds the largest inverted meter byte per channel under one lock, so a reading takes and clears
 * the values in a single step that no update can split.
 */
#include "vt/device/models/impl/MeterPeaks.h"

#include <algorithm>

namespace Vt::Device::Models::Impl
{

void MeterPeaks::Update(std::span<const std::uint8_t> rawMeters)
{
    const std::size_t n = std::min(rawMeters.size(), m_meterPeaks.size());
    std::lock_guard lock(m_locker);
    for (std::size_t i = 0; i < n; ++i)
    {
        // A smaller raw byte is a higher level: raw 55 gives 200, which replaces a held 180 but
        // not a held 210.
        const auto level = static_cast<std::uint8_t>(255 - rawMeters[i]);
        if (level > m_meterPeaks[i])
            m_meterPeaks[i] = level;
    }
}

void MeterPeaks::GetMeterPeaks(std::span<std::uint8_t> destination)
{
    const std::size_t n = std::min(destination.size(), m_meterPeaks.size());
    std::lock_guard lock(m_locker);
    std::copy_n(m_meterPeaks.begin(), n, destination.begin());
    // Clears every meter, including those a short destination had no room for.
    std::fill(m_meterPeaks.begin(), m_meterPeaks.end(), 0);
}

} // namespace Vt::Device::Models::Impl
