/*
 * Decodes UTF-8 by hand to check a whole byte sequence, and finds where a text can be cut without
 * splitting a character.
 */
#include "vt/device/models/impl/Utf8.h"

namespace Vt::Device::Models::Impl
{

bool Utf8::IsValid(std::span<const std::uint8_t> bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const std::uint8_t b = bytes[i];
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (b < 0x80)
        {
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0)
        {
            len = 2;
            cp = b & 0x1Fu;
        }
        else if ((b & 0xF0) == 0xE0)
        {
            len = 3;
            cp = b & 0x0Fu;
        }
        else if ((b & 0xF8) == 0xF0)
        {
            len = 4;
            cp = b & 0x07u;
        }
        else
        {
            // A continuation byte in first position, or a byte from 0xF8 up.
            return false;
        }
        // Checked before the continuation bytes are read, so a truncated last character fails
        // without reading past the end.
        if (bytes.size() - i < len)
            return false;
        for (std::size_t k = 1; k < len; ++k)
        {
            const std::uint8_t c = bytes[i + k];
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 0xE9.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Rejects overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80.
        static constexpr std::uint32_t cMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < cMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::size_t Utf8::PrefixLength(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    // text[cut] exists because the text is longer than maxBytes. With bytes 61 C3 A9 and maxBytes
    // 2, the cut moves from A9 back to 1.
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so the cut falls in front of a character's first byte.
    while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace Vt::Device::Models::Impl
