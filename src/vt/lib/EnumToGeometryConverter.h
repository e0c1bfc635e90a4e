#pragma once
// An enumeration value to the key of the path-data resource at its position in the list; the
// view turns that resource's path data into the shape it draws.
#include "vt/lib/ConverterParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class EnumToGeometryConverter
{
public:
    // None at or beyond the end of the list.
    static std::optional<std::string> ResourceKey(std::int64_t value, std::string_view parameter)
    {
        if (const auto item = ConverterParameter::ItemAt(parameter, value))
            return std::string(*item);
        return std::nullopt;
    }
};

} // namespace Vt::Lib
