/*
 * Shows values looked up in a table by index and finds the index for typed text by binary search.
 * FormatEntry does the checked lookup for Format and both limit texts.
 */
#include "vt/common/TableFormatter.h"

#include "vt/lib/FormatError.h"
#include "vt/lib/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vt::Common
{

using Vt::Lib::NumberFormat;

// The base is initialised first, so size() is read before the table is moved away.
TableFormatter::TableFormatter(std::vector<double> table, bool showInfinity, std::string format)
    : ValueFormatter(0, static_cast<std::int32_t>(table.size()) - 1, std::move(format)),
      m_table(std::move(table)), m_showInfinity(showInfinity)
{
}

std::string TableFormatter::FormatEntry(std::int64_t index) const
{
    // An empty table has no valid index, so even entry 0 throws.
    if (index < 0 || index >= static_cast<std::int64_t>(m_table.size()))
        throw std::out_of_range("Table index " + std::to_string(index) + " is outside the table");
    return NumberFormat::Format(m_table[static_cast<std::size_t>(index)], NumberFormatText());
}

std::string TableFormatter::Format(std::int32_t index) const
{
    if (index == 0 && m_showInfinity)
        return std::string(cMinusInfinity);
    return FormatEntry(index);
}

std::int32_t TableFormatter::Parse(std::string_view text) const
{
    const double value = NumberFormat::ParseDouble(text);
    // NaN compares false with everything, so the search would quietly return index 0.
    if (std::isnan(value))
        throw Vt::Lib::FormatError("Not a number");
    // Needs an ascending table and picks the first entry not below the value: in 0, 10, 20, "11"
    // gives index 2. "25" gives 3, clamped to 2.
    const auto found = std::lower_bound(m_table.begin(), m_table.end(), value);
    return static_cast<std::int32_t>(CoerceWide(found - m_table.begin()));
}

std::string TableFormatter::MinimumText() const
{
    if (m_showInfinity)
        return std::string(cMinusInfinity);
    return FormatEntry(0);
}

std::string TableFormatter::MaximumText() const
{
    return FormatEntry(static_cast<std::int64_t>(m_table.size()) - 1);
}

} // namespace Vt::Common
