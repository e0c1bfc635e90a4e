/*
 * Smooths a meter level over successive updates and tells when the number of lit segments changes.
 * UpdateValue moves the shown value through Step, then looks it up in the Meters scale.
 */
#include "vt/controls/core/Ballistics.h"

#include "vt/controls/core/Meters.h"

#include <stdexcept>
#include <string>

namespace Vt::Controls
{

bool Ballistics::UpdateValue(std::uint32_t level, std::uint32_t& numSegmentsLit)
{
    if (level > 255)
        throw std::out_of_range("meter level " + std::to_string(level) + " is above 255");

    // Set before the early returns, so the caller gets the current count even when nothing
    // changed.
    numSegmentsLit = m_numSegmentsLit;
    if (level == m_value)
        return false;

    const std::uint32_t lit = Meters::GetNumSegmentsLit(Step(level));
    if (lit == m_numSegmentsLit)
        return false;
    m_numSegmentsLit = lit;
    numSegmentsLit = lit;
    return true;
}

// From 100 with level 0, three updates stay at 100 and the fourth gives 88. With level 95 the
// fourth also gives 88, and the fifth rises to 95 and starts a new hold.
std::uint32_t Ballistics::Step(std::uint32_t level)
{
    if (level == m_value)
        return m_value;
    if (level > m_value)
    {
        m_value = level;
        m_ballisticDelay = cBallisticDelay;
    }
    else if (m_ballisticDelay > 0)
    {
        --m_ballisticDelay;
    }
    else
    {
        // The fall is not limited by the incoming level: the next update rises to it again.
        m_value = m_value > cBallisticStep ? m_value - cBallisticStep : 0;
    }
    return m_value;
}

} // namespace Vt::Controls
