/*
 * Rewrites UTF-8 text in one pass, decoding a code point at a time. IsEscaped decides by control
 * ranges and a table whether a code point is replaced by its number or its original bytes are
 * copied. Bytes that do not decode are written out in hexadecimal one by one.
 */
#include "vt/lib/TextEscape.h"

#include "vt/lib/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Vt::Lib
{

namespace
{

struct Range
{
    // Both bounds are inclusive, so a single character has first equal to last.
    char32_t first;
    char32_t last;
};

// The format characters (general category Cf) with the line and paragraph separators.
constexpr Range cFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

constexpr char cHex[] = "0123456789ABCDEF";

void AppendCodePoint(std::string& out, char32_t c)
{
    out += "<U+";
    std::string digits;
    // Builds the digits from the lowest up, padding to at least four: 0x7 gives "<U+0007>",
    // 0xE0001 gives "<U+E0001>".
    for (char32_t v = c; v != 0 || digits.size() < 4; v >>= 4)
        digits.insert(digits.begin(), cHex[v & 0xF]);
    out += digits;
    out += '>';
}

} // namespace

bool TextEscape::IsEscaped(char32_t c)
{
    // Tab and line feed are below 0x20, so they are escaped too.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    for (const Range& range : cFormat)
    {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

std::string TextEscape::Inert(std::string_view utf8)
{
    std::string out;
    // Only a starting size, since escapes make the result longer.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto [c, length] = Utf8::Decode(utf8, i);
        if (length == 0)
        {
            // Unsigned, so that the shift below gives a table index from 0 to 15 even where char
            // is signed.
            const auto b = static_cast<std::uint8_t>(utf8[i]);
            out += "\\x";
            out += cHex[b >> 4];
            out += cHex[b & 0xF];
            // Advances by one byte, as length is 0 here and would never end the loop; decoding
            // resumes at the next byte.
            ++i;
            continue;
        }
        if (IsEscaped(c))
            AppendCodePoint(out, c);
        else
            out.append(utf8.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace Vt::Lib
