/*
 * Maps indexes to evenly spaced values and back. Format and MaximumText go through ValueAt, Parse
 * inverts it, and the lowest index can be replaced by the minus-infinity text.
 */
#include "vt/common/LinearFormatter.h"

#include "vt/lib/NumberFormat.h"

namespace Vt::Common
{

using Vt::Lib::NumberFormat;

LinearFormatter::LinearFormatter(std::int32_t min, std::int32_t max, double step, double lowerValue,
                                 bool showInfinity, std::string format)
    : ValueFormatter(min, max, std::move(format)), m_lowerValue(lowerValue), m_step(step),
      m_showInfinity(showInfinity)
{
}

// With min 0, step 0.5 and lowerValue -60, index 20 gives 10 - 60 = -50. The subtraction is done
// in 64 bits so that a wide range cannot overflow.
double LinearFormatter::ValueAt(std::int32_t index) const
{
    // Two statements, so that no compiler fuses them into one differently rounded operation.
    const double offset = static_cast<double>(std::int64_t{index} - MinIndex()) * m_step;
    return offset + m_lowerValue;
}

std::string LinearFormatter::Format(std::int32_t index) const
{
    if (index == MinIndex() && m_showInfinity)
        return std::string(cMinusInfinity);
    return NumberFormat::Format(ValueAt(index), NumberFormatText());
}

std::int32_t LinearFormatter::Parse(std::string_view text) const
{
    // The step must not be zero. In the same example "-50" gives 10 / 0.5 = 20 steps, to which the
    // minimum index is added.
    const double steps = (NumberFormat::ParseDouble(text) - m_lowerValue) / m_step;
    return CoerceNearest(steps + MinIndex());
}

std::string LinearFormatter::MinimumText() const
{
    if (m_showInfinity)
        return std::string(cMinusInfinity);
    // Equals ValueAt at the minimum index, where the offset is zero.
    return NumberFormat::Format(m_lowerValue, NumberFormatText());
}

std::string LinearFormatter::MaximumText() const
{
    return NumberFormat::Format(ValueAt(MaxIndex()), NumberFormatText());
}

} // namespace Vt::Common
