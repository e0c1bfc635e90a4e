/*
 * Takes converter parameter texts apart without copying them. ItemAt and BoolItem both split the
 * whole list through SplitList and then pick by position; ParseEnumTest works on the text alone.
 * The returned views point into the caller's parameter, which must outlive them.
 */
#include "vt/lib/ConverterParameter.h"

#include <stdexcept>

namespace Vt::Lib
{

namespace
{
constexpr std::string_view cNotPrefix = "not ";
}

std::vector<std::string_view> ConverterParameter::SplitList(std::string_view parameter)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t colon = parameter.find(':', start);
        if (colon == std::string_view::npos)
        {
            // The rest after the last colon is always added, so the list is never empty and a
            // trailing colon yields an empty last item.
            items.push_back(parameter.substr(start));
            return items;
        }
        items.push_back(parameter.substr(start, colon - start));
        start = colon + 1;
    }
}

std::optional<std::string_view> ConverterParameter::ItemAt(std::string_view parameter, std::int64_t position)
{
    const auto items = SplitList(parameter);
    // The sign is tested first, since a negative position would turn into a huge unsigned number.
    if (position < 0 || static_cast<std::uint64_t>(position) >= items.size())
        return std::nullopt;
    return items[static_cast<std::size_t>(position)];
}

std::string_view ConverterParameter::BoolItem(std::string_view parameter, bool value)
{
    const auto items = SplitList(parameter);
    const std::size_t position = value ? 0 : 1;
    if (position >= items.size())
        throw std::out_of_range("The converter parameter \"" + std::string(parameter) +
                                "\" has no item for false");
    return items[position];
}

ConverterParameter::EnumTest ConverterParameter::ParseEnumTest(std::string_view parameter)
{
    // Case and spacing count, and one prefix is removed at most: "not not A" tests for "not A",
    // negated.
    if (parameter.starts_with(cNotPrefix))
        return {parameter.substr(cNotPrefix.size()), true};
    return {parameter, false};
}

} // namespace Vt::Lib
