#pragma once
// The held peaks of a device's level meters: the receive thread raises them from each status
// packet, the 100 ms UI timer takes them (and clears them), so every reading shows the highest
// level since the previous one.
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Vt::Device::Models::Impl
{

class MeterPeaks
{
public:
    explicit MeterPeaks(std::size_t numMeters) : m_meterPeaks(numMeters, 0) {}

    std::size_t Size() const { return m_meterPeaks.size(); }

    // Raw meter bytes of a status block: the level is 255 - r (255 = 0 dBFS). Bytes beyond the
    // meter count are ignored.
    void Update(std::span<const std::uint8_t> rawMeters);

    // Copies the held peaks into `destination` (as many as fit) and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination);

private:
    std::mutex m_locker;
    std::vector<std::uint8_t> m_meterPeaks;
};

} // namespace Vt::Device::Models::Impl
