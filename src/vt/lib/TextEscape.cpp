#include "vt/lib/TextEscape.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Vt::Lib
{

namespace
{

struct Range
{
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
    for (char32_t v = c; v != 0 || digits.size() < 4; v >>= 4)
        digits.insert(digits.begin(), cHex[v & 0xF]);
    out += digits;
    out += '>';
}

// The code point at text[i] and its length; length 0 for a byte that starts no valid sequence.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80)
        return {lead, 1};
    // The sequence's length, the lead byte's bits and the least code point it may give.
    std::size_t length = 0;
    char32_t c = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        c = lead & 0x1F;
        min = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        c = lead & 0x0F;
        min = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        c = lead & 0x07;
        min = 0x10000;
    }
    else
    {
        return {0, 0};
    }
    if (i + length > text.size())
        return {0, 0};
    for (std::size_t k = 1; k < length; ++k)
    {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

} // namespace

bool TextEscape::IsEscaped(char32_t c)
{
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
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto [c, length] = Decode(utf8, i);
        if (length == 0)
        {
            const auto b = static_cast<std::uint8_t>(utf8[i]);
            out += "\\x";
            out += cHex[b >> 4];
            out += cHex[b & 0xF];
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
