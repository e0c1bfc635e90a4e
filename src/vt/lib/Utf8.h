#pragma once
// One step of UTF-8 decoding, shared by the text helpers that walk code points.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Vt::Lib
{

class Utf8
{
public:
    // The code point at text[i] (i < text.size()) and its length in bytes; length 0 for a byte
    // that starts no valid sequence (overlong, surrogate, past U+10FFFF or cut short).
    static std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t i)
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
};

} // namespace Vt::Lib
