/*
 * Shows an index shifted by a fixed offset; Parse undoes the shift, and the limit texts go through
 * Format.
 */
#include "vt/common/IndexFormatter.h"

#include "vt/lib/NumberFormat.h"

namespace Vt::Common
{

using Vt::Lib::NumberFormat;

IndexFormatter::IndexFormatter(std::int32_t min, std::int32_t max, std::int32_t offset, std::string format)
    : ValueFormatter(min, max, std::move(format)), m_offset(offset)
{
}

std::string IndexFormatter::Format(std::int32_t index) const
{
    // Added in 64 bits, since index plus offset can exceed 32.
    return NumberFormat::Format(std::int64_t{index} + m_offset, NumberFormatText());
}

std::int32_t IndexFormatter::Parse(std::string_view text) const
{
    // With offset 1, "5" gives index 4. Clamping comes before the narrowing cast, so the cast
    // loses nothing.
    return static_cast<std::int32_t>(CoerceWide(std::int64_t{NumberFormat::ParseInt32(text)} - m_offset));
}

std::string IndexFormatter::MinimumText() const
{
    return Format(MinIndex());
}

std::string IndexFormatter::MaximumText() const
{
    return Format(MaxIndex());
}

} // namespace Vt::Common
