/*
 * Carries six numbers from the constructor to its getters, unchanged and unchecked. Displayed
 * volumes are floating point, while the volume and pan limits are integers.
 */
#pragma once
// The fixed volume and pan ranges of a family of pots.
#include <cstdint>

namespace Vt::Common
{

class PotRanges
{
public:
    // Neighbouring parameters share a type, so swapped arguments compile silently: the order is
    // display minimum, step, then minimum before maximum for volume and for pan.
    PotRanges(double minDisplayVolume, double displayVolumeStep, std::int32_t minVolume,
              std::int32_t maxVolume, std::int32_t minPan, std::int32_t maxPan)
        : m_minDisplayVolume(minDisplayVolume), m_displayVolumeStep(displayVolumeStep),
          m_minVolume(minVolume), m_maxVolume(maxVolume), m_minPan(minPan), m_maxPan(maxPan)
    {
    }

    double MinDisplayVolume() const { return m_minDisplayVolume; }
    double DisplayVolumeStep() const { return m_displayVolumeStep; }
    std::int32_t MinVolume() const { return m_minVolume; }
    std::int32_t MaxVolume() const { return m_maxVolume; }
    std::int32_t MinPan() const { return m_minPan; }
    std::int32_t MaxPan() const { return m_maxPan; }

private:
    double m_minDisplayVolume;
    double m_displayVolumeStep;
    std::int32_t m_minVolume;
    std::int32_t m_maxVolume;
    std::int32_t m_minPan;
    std::int32_t m_maxPan;
};

} // namespace Vt::Common
