/*
 * Converts between pointer positions, dial angles and indices without keeping any state.
 * IndexToAngle and AngleToIndex undo each other only when both get the same minIndex, minimum and
 * scale, the scale being what Scale returns.
 */
#include "vt/controls/DialMath.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Vt::Controls
{

double DialMath::GetAngle(double x, double y, double width, double height)
{
    // On a 44 by 44 knob the point (22, 0) gives -90 degrees, wrapped to 270 and returned as 90;
    // (0, 22) gives 360, not 0.
    double a = std::atan2(y - height / 2.0, width / 2.0 - x);
    if (a < 0.0)
        a += 2.0 * std::numbers::pi;
    return 360.0 - a * 180.0 / std::numbers::pi;
}

double DialMath::Clamp(double value, double minimum, double maximum)
{
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    return value;
}

double DialMath::ConstrainAngle(double angle, double current, double minimum, double maximum)
{
    // With 45..315 the middle is 180: an angle of 20 becomes 315 when the dial stands at 300, but
    // 45 when it stands at 100.
    const double mid = (maximum + minimum) / 2.0;
    if (angle < minimum)
        angle = current <= mid ? minimum : maximum;
    if (angle > maximum)
        angle = current >= mid ? maximum : minimum;
    return angle;
}

double DialMath::Scale(double minimum, double maximum, std::int32_t minIndex, std::int32_t maxIndex)
{
    return (maximum - minimum) / (static_cast<double>(maxIndex) - static_cast<double>(minIndex));
}

double DialMath::IndexToAngle(std::int32_t index, std::int32_t minIndex, double scale, double minimum)
{
    return (static_cast<double>(index) - static_cast<double>(minIndex)) * scale + minimum;
}

std::int32_t DialMath::AngleToIndex(double angle, std::int32_t minIndex, double scale, double minimum)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double index = std::nearbyint((angle - minimum) / scale + static_cast<double>(minIndex));
    // Tested first: NaN fails both comparisons below, and casting it to an integer is undefined.
    if (std::isnan(index))
        return minIndex;
    if (index <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (index >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(index);
}

} // namespace Vt::Controls
