#pragma once
// An unsigned number in decimal, followed by the parameter text when there is one (" %").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vt::Lib
{

class UintToTextConverter
{
public:
    static constexpr std::string_view cKey = "uintToText";

    static std::string Convert(std::uint32_t value, std::optional<std::string_view> suffix = std::nullopt)
    {
        std::string text = std::to_string(value);
        if (suffix)
            text += *suffix;
        return text;
    }
};

} // namespace Vt::Lib
