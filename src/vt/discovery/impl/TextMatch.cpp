/*
 * Finds one UTF-8 text inside another by turning both into folded code points and searching for
 * the one sequence in the other, so that case is ignored beyond ASCII too.
 */
#include "vt/discovery/impl/TextMatch.h"

#include "vt/lib/TextCompare.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vt::Discovery::Impl
{

namespace
{

// Folded code points of a UTF-8 text; a byte that does not start a valid sequence stands for
// itself, so the test never fails on damaged names.
std::vector<char32_t> Fold(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const auto lead = static_cast<std::uint8_t>(text[pos]);
        std::size_t length = 1;
        char32_t cp = lead;
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
            cp = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            cp = lead & 0x0F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            cp = lead & 0x07;
        }
        // A sequence cut off by the end of the text is ruled out before the loop reads its
        // trailing bytes.
        bool valid = length == 1 || pos + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i)
        {
            const auto next = static_cast<std::uint8_t>(text[pos + i]);
            valid = (next & 0xC0) == 0x80;
            // Each trailing byte adds six bits: C3 84 starts as 3 and becomes 3 * 64 + 4 = 0xC4.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid)
        {
            // Just the lead byte is used up, so the bytes after it are examined again as possible
            // starts.
            length = 1;
            cp = lead;
        }
        out.push_back(Lib::FoldCase(cp));
        pos += length;
    }
    return out;
}

} // namespace

bool TextMatch::ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    // Needed for an empty text: the search would return its begin, which equals its end and would
    // read as not found.
    if (part.empty())
    {
        return true;
    }
    const auto haystack = Fold(text);
    const auto needle = Fold(part);
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

} // namespace Vt::Discovery::Impl
