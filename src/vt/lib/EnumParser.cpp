/*
 * Trims the text, then reads it as a number or hands it to the caller's lookup, depending on its
 * first character.
 */
#include "vt/lib/EnumParser.h"

#include "vt/lib/NumberFormat.h"

namespace Vt::Lib
{

std::int64_t EnumParser::Parse(std::string_view text, const EnumNameLookup& lookup)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && (text[first] == ' ' || (text[first] >= '\t' && text[first] <= '\r')))
        ++first;
    while (last > first && (text[last - 1] == ' ' || (text[last - 1] >= '\t' && text[last - 1] <= '\r')))
        --last;
    const std::string_view name = text.substr(first, last - first);
    if (name.empty())
        throw std::invalid_argument("No enumeration member named");
    const char lead = name.front();
    // A number is returned without asking the lookup, so it need not belong to any member.
    if ((lead >= '0' && lead <= '9') || lead == '-' || lead == '+')
        return NumberFormat::ParseInt32(name);
    // An empty std::function would throw when called; without a lookup each name counts as
    // unknown.
    if (lookup)
    {
        if (const auto value = lookup(name))
            return *value;
    }
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found");
}

} // namespace Vt::Lib
