#pragma once
// A double in the invariant culture, with the parameter as its number format (general when
// there is none).
#include "vt/lib/NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class DoubleToTextConverter
{
public:
    // Throws FormatError for a format that cannot apply to a double.
    static std::string Convert(double value, std::optional<std::string_view> format = std::nullopt)
    {
        return NumberFormat::Format(value, format.value_or(std::string_view{}));
    }
};

} // namespace Vt::Lib
