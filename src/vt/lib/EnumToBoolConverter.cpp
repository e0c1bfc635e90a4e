#include "vt/lib/EnumToBoolConverter.h"

#include "vt/lib/ConverterParameter.h"

namespace Vt::Lib
{

bool EnumToBoolConverter::Convert(std::int64_t value, std::string_view parameter,
                                  const EnumNameLookup& lookup)
{
    const auto test = ConverterParameter::ParseEnumTest(parameter);
    const bool equal = value == EnumParser::Parse(test.member, lookup);
    return equal != test.negated;
}

std::int64_t EnumToBoolConverter::ConvertBack(bool value, std::string_view parameter,
                                              const EnumNameLookup& lookup)
{
    const auto test = ConverterParameter::ParseEnumTest(parameter);
    // The named member in the position that Convert shows as true, the zero member in the other.
    if (value != test.negated)
        return EnumParser::Parse(test.member, lookup);
    return 0;
}

} // namespace Vt::Lib
