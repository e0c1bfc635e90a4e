#pragma once
// A fraction of the range from 0 to 1, shown with a number format ("0 %" gives 0 % to 100 %).
#include "vt/common/ValueFormatter.h"

namespace Vt::Common
{

class PercentFormatter : public ValueFormatter
{
public:
    PercentFormatter(std::int32_t min, std::int32_t max, std::string format);

    std::string Format(std::int32_t index) const override;
    // The typed value is read as the format shows it: with a percent format "50" is half the
    // range, with a plain one "0.5" is. Rounded to the nearest index (halves to even), clamped.
    std::int32_t Parse(std::string_view text) const override;
    std::string MinimumText() const override;
    std::string MaximumText() const override;

private:
    double m_step;
};

} // namespace Vt::Common
