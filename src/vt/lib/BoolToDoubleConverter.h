#pragma once
// A boolean to one of two numbers: parameter "1.5:1.0" gives 1.5 for true, 1.0 for false.
#include <optional>
#include <string_view>

namespace Vt::Lib
{

class BoolToDoubleConverter
{
public:
    static constexpr std::string_view cKey = "boolToDouble";

    // value: none when the bound value is not a boolean (it counts as false). 0 when the list has
    // fewer than two numbers; an item that is not a number throws FormatError.
    static double Convert(std::optional<bool> value, std::string_view parameter);
};

} // namespace Vt::Lib
