#pragma once
// Whether an enumeration value is the member the parameter names ("Limited"); "not Limited"
// inverts the test. Two-way: a toggle bound through it writes the named member when it is
// checked and the zero member when it is not (the other way round with "not ").
#include "vt/lib/EnumParser.h"

#include <cstdint>
#include <string_view>

namespace Vt::Lib
{

class EnumToBoolConverter
{
public:
    static constexpr std::string_view cKey = "enumToBool";

    // Throws std::invalid_argument for a member the enumeration does not have.
    static bool Convert(std::int64_t value, std::string_view parameter, const EnumNameLookup& lookup);
    static std::int64_t ConvertBack(bool value, std::string_view parameter, const EnumNameLookup& lookup);

    template <NamedEnum E> static bool Convert(E value, std::string_view parameter)
    {
        return Convert(static_cast<std::int64_t>(value), parameter, EnumParser::LookupOf<E>());
    }
    template <NamedEnum E> static E ConvertBack(bool value, std::string_view parameter)
    {
        return static_cast<E>(ConvertBack(value, parameter, EnumParser::LookupOf<E>()));
    }
};

} // namespace Vt::Lib
