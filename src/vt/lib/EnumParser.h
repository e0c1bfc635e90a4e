#pragma once
// Turns an enumeration member named in a view (a converter parameter) into its value: the exact,
// case-sensitive member name, or a decimal number. Typed enumerations list their members with a
// constexpr EnumMembers(E) found by argument-dependent lookup (each entry has .name and .value);
// callers that only know the integer pass a lookup of their own.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vt::Lib
{

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    {
        EnumMembers(E{}).begin()->name
        } -> std::convertible_to<std::string_view>;
    {
        EnumMembers(E{}).begin()->value
        } -> std::convertible_to<E>;
};

// The value of a member name; none for a name the enumeration does not have.
using EnumNameLookup = std::function<std::optional<std::int64_t>(std::string_view name)>;

class EnumParser
{
public:
    // Throws std::invalid_argument for an empty text or an unknown name, FormatError or
    // std::overflow_error for a malformed number.
    static std::int64_t Parse(std::string_view text, const EnumNameLookup& lookup);

    template <NamedEnum E> static E Parse(std::string_view text)
    {
        return static_cast<E>(Parse(text, LookupOf<E>()));
    }

    template <NamedEnum E> static EnumNameLookup LookupOf()
    {
        return [](std::string_view name) -> std::optional<std::int64_t>
        {
            for (const auto& member : EnumMembers(E{}))
            {
                if (std::string_view(member.name) == name)
                    return static_cast<std::int64_t>(member.value);
            }
            return std::nullopt;
        };
    }
};

} // namespace Vt::Lib
