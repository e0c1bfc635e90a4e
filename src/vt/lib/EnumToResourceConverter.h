#pragma once
// An enumeration value to the resource key at its position in the list; the view looks the
// key up in the theme.
#include "vt/lib/ConverterParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class EnumToResourceConverter
{
public:
    // None at or beyond the end of the list.
    static std::optional<std::string> Convert(std::int64_t value, std::string_view parameter)
    {
        if (const auto item = ConverterParameter::ItemAt(parameter, value))
            return std::string(*item);
        return std::nullopt;
    }
};

} // namespace Vt::Lib
