/*
 * Parses only the item that the boolean selects, so a malformed number in the other item raises no
 * error.
 */
#include "vt/lib/BoolToDoubleConverter.h"

#include "vt/lib/ConverterParameter.h"
#include "vt/lib/NumberFormat.h"

namespace Vt::Lib
{

double BoolToDoubleConverter::Convert(std::optional<bool> value, std::string_view parameter)
{
    const auto items = ConverterParameter::SplitList(parameter);
    if (items.size() < 2)
        return 0.0;
    return NumberFormat::ParseDouble(value.value_or(false) ? items[0] : items[1]);
}

} // namespace Vt::Lib
