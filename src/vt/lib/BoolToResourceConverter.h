#pragma once
// A boolean to one of two resource keys ("brushLedOk:brushLedFault"); the view looks the key
// up in the theme.
#include "vt/lib/ConverterParameter.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class BoolToResourceConverter
{
public:
    static constexpr std::string_view cKey = "boolToResource";

    // value: none when the bound value is not a boolean (it counts as false). Throws
    // std::out_of_range when false needs a second key that the list does not have.
    static std::string Convert(std::optional<bool> value, std::string_view parameter)
    {
        return std::string(ConverterParameter::BoolItem(parameter, value.value_or(false)));
    }
};

} // namespace Vt::Lib
