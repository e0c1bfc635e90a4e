#include "vt/common/ValueLimits.h"

#include "vt/lib/FormatError.h"

#include <cmath>

namespace Vt::Common
{

std::int32_t ValueLimits::CoerceNearest(double index) const
{
    if (std::isnan(index))
        throw Vt::Lib::FormatError("Not a number");
    // Rounded by hand so that no floating-point rounding mode can change the result.
    const double below = std::floor(index);
    const double fraction = index - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded > m_maxIndex)
        return m_maxIndex;
    if (rounded < m_minIndex)
        return m_minIndex;
    return static_cast<std::int32_t>(rounded);
}

} // namespace Vt::Common
