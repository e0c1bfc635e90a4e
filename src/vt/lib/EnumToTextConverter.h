#pragma once
// An enumeration value to the text at its position in the list ("Line In:AES3 In").
#include "vt/lib/ConverterParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class EnumToTextConverter
{
public:
    static constexpr std::string_view cKey = "enumToText";

    // None at or beyond the end of the list.
    static std::optional<std::string> Convert(std::int64_t value, std::string_view parameter)
    {
        if (const auto item = ConverterParameter::ItemAt(parameter, value))
            return std::string(*item);
        return std::nullopt;
    }
};

} // namespace Vt::Lib
