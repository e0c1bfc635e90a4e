#pragma once
// An enumeration value to the number at its position in the list ("1.0:0.5:0.25").
#include <cstdint>
#include <string_view>

namespace Vt::Lib
{

class EnumToDoubleConverter
{
public:
    // 0 at or beyond the end of the list; an item that is not a number throws FormatError.
    static double Convert(std::int64_t value, std::string_view parameter);
};

} // namespace Vt::Lib
