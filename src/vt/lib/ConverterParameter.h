#pragma once
// The parameter texts of the view converters: colon-separated lists (the item for true first,
// then for false; or one item per enumeration value from 0) and enumeration tests that an
// exact "not " prefix inverts.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Vt::Lib
{

class ConverterParameter
{
public:
    // Every item between colons, empty ones kept: "a::b" is "a", "", "b"; "" is one empty item.
    static std::vector<std::string_view> SplitList(std::string_view parameter);

    // The item at position (an enumeration's integer); none at or beyond the end, or below 0.
    static std::optional<std::string_view> ItemAt(std::string_view parameter, std::int64_t position);

    // The item for true (the first) or for false (the second); throws std::out_of_range when the
    // list has no item for false.
    static std::string_view BoolItem(std::string_view parameter, bool value);

    struct EnumTest
    {
        std::string_view member; // the member name (or number) after any prefix
        bool negated;            // "not " came first
    };
    static EnumTest ParseEnumTest(std::string_view parameter);
};

} // namespace Vt::Lib
