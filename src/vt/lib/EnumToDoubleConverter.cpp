/*
 * Parses the list item at the enumeration value's position as a number; a negative value also
 * gives 0.
 */
#include "vt/lib/EnumToDoubleConverter.h"

#include "vt/lib/ConverterParameter.h"
#include "vt/lib/NumberFormat.h"

namespace Vt::Lib
{

double EnumToDoubleConverter::Convert(std::int64_t value, std::string_view parameter)
{
    if (const auto item = ConverterParameter::ItemAt(parameter, value))
        return NumberFormat::ParseDouble(*item);
    return 0.0;
}

} // namespace Vt::Lib
