#pragma once
// Whether a count exceeds a threshold given as the parameter. A signed value compares signed;
// an unsigned one compares unsigned. A text threshold is a decimal integer.
#include "vt/lib/NumberFormat.h"

#include <cstdint>
#include <string_view>

namespace Vt::Lib
{

class GreaterThanToBoolConverter
{
public:
    static bool Convert(std::int32_t value, std::int32_t threshold) { return value > threshold; }
    static bool Convert(std::uint32_t value, std::uint32_t threshold) { return value > threshold; }

    // Throw FormatError or std::overflow_error for a threshold text that is not such an integer.
    static bool Convert(std::int32_t value, std::string_view threshold)
    {
        return value > NumberFormat::ParseInt32(threshold);
    }
    static bool Convert(std::uint32_t value, std::string_view threshold)
    {
        return value > NumberFormat::ParseUInt32(threshold);
    }
};

} // namespace Vt::Lib
