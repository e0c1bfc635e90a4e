#pragma once
// An explicit list of values, one per index from 0; the table is ascending.
#include "vt/common/ValueFormatter.h"

#include <vector>

namespace Vt::Common
{

class TableFormatter : public ValueFormatter
{
public:
    TableFormatter(std::vector<double> table, bool showInfinity, std::string format);

    // Throws std::out_of_range for an index outside the table.
    std::string Format(std::int32_t index) const override;
    // The index of an equal entry, else of the first greater one, clamped to the table.
    std::int32_t Parse(std::string_view text) const override;
    std::string MinimumText() const override;
    std::string MaximumText() const override;

private:
    std::string FormatEntry(std::int64_t index) const;

    std::vector<double> m_table;
    bool m_showInfinity;
};

} // namespace Vt::Common
