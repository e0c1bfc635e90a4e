/*
 * Scales the index range to a fraction from 0 to 1 for display, and typed text back to an index.
 */
#include "vt/common/PercentFormatter.h"

#include "vt/lib/NumberFormat.h"

#include <cmath>

namespace Vt::Common
{

using Vt::Lib::NumberFormat;

// max must differ from min, as the step divides by their distance.
PercentFormatter::PercentFormatter(std::int32_t min, std::int32_t max, std::string format)
    : ValueFormatter(min, max, std::move(format)), m_step(1.0 / static_cast<double>(std::int64_t{max} - min))
{
}

std::string PercentFormatter::Format(std::int32_t index) const
{
    const double fraction = static_cast<double>(std::int64_t{index} - MinIndex()) * m_step;
    return NumberFormat::Format(fraction, NumberFormatText());
}

std::int32_t PercentFormatter::Parse(std::string_view text) const
{
    const double shown = NumberFormat::ParseDouble(text);
    // Undoes the format's scaling: with "0 %", "50" becomes 50 / 100 = 0.5, which in a range of 0
    // to 200 is index 100.
    const double fraction = shown / std::pow(10.0, NumberFormat::DisplayPowerOfTen(NumberFormatText()));
    const double steps = fraction * static_cast<double>(std::int64_t{MaxIndex()} - MinIndex());
    return CoerceNearest(steps + MinIndex());
}

std::string PercentFormatter::MinimumText() const
{
    return Format(MinIndex());
}

std::string PercentFormatter::MaximumText() const
{
    return Format(MaxIndex());
}

} // namespace Vt::Common
