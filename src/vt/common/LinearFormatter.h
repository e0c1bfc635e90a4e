#pragma once
// Evenly stepped values (decibels and the like): index i shows (i - min) x step + lowerValue,
// and the lowest index may show the minus-infinity text.
#include "vt/common/ValueFormatter.h"

namespace Vt::Common
{

class LinearFormatter : public ValueFormatter
{
public:
    LinearFormatter(std::int32_t min, std::int32_t max, double step, double lowerValue, bool showInfinity,
                    std::string format);

    std::string Format(std::int32_t index) const override;
    // The nearest index of the typed value (halves to even), clamped to the range.
    std::int32_t Parse(std::string_view text) const override;
    std::string MinimumText() const override;
    std::string MaximumText() const override;

private:
    double ValueAt(std::int32_t index) const;

    double m_lowerValue;
    double m_step;
    bool m_showInfinity;
};

} // namespace Vt::Common
