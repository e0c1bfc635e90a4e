/*
 * Turns text and fixed-width byte fields into numbers and strings, and back. The parsers for
 * ports, addresses and versions share ParseUnsigned, which takes the field's maximum and reports
 * malformed text and a number out of range as different errors; ToShortVersion folds the second
 * into the first. Both text decoders cut their input at the first zero byte through UpToZero
 * before looking at it. No state is kept between calls, so they can come in any order.
 */
#include "vt/lib/Conversions.h"

#include "vt/lib/FormatError.h"

#include <stdexcept>

namespace Vt::Lib
{

namespace
{

bool IsWhite(char c)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed; the
    // process locale plays no part.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal unsigned number in the invariant form: surrounding white space and a sign allowed
// ("-0" is 0, any other negative number overflows).
std::uint64_t ParseUnsigned(std::string_view text, std::uint64_t max)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhite(text[begin]))
    {
        ++begin;
    }
    while (end > begin && IsWhite(text[end - 1]))
    {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-'))
    {
        negative = text[begin] == '-';
        ++begin;
    }
    // Empty text, white space alone and a lone sign all end here.
    if (begin == end)
    {
        throw FormatError();
    }
    std::uint64_t value = 0;
    bool overflow = false;
    for (std::size_t i = begin; i < end; ++i)
    {
        const char c = text[i];
        if (c < '0' || c > '9')
        {
            throw FormatError();
        }
        // After an overflow the digits are still checked but no longer added. So "99999x" against
        // 65535 is a FormatError, not an overflow, and value cannot wrap: it stays at or below max
        // * 10 + 9, which fits 64 bits for the limits used here.
        if (!overflow)
        {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            overflow = value > max;
        }
    }
    if (overflow || (negative && value != 0))
    {
        throw std::overflow_error("Value was either too large or too small");
    }
    return value;
}

// Appends the UTF-8 of U+FFFD.
void AppendReplacement(std::string& out)
{
    out += "\xEF\xBF\xBD";
}

std::span<const std::uint8_t> UpToZero(std::span<const std::uint8_t> bytes)
{
    // The result is a view into the caller's bytes, so it must not outlive them.
    return bytes.first(static_cast<std::size_t>(Conversions::Strlen(bytes)));
}

} // namespace

std::string Conversions::ToIpStringBe(std::uint32_t ipBe)
{
    return std::to_string(ipBe & 0xFF) + "." + std::to_string((ipBe >> 8) & 0xFF) + "." +
           std::to_string((ipBe >> 16) & 0xFF) + "." + std::to_string((ipBe >> 24) & 0xFF);
}

std::string Conversions::ToPortString(std::uint16_t port)
{
    return std::to_string(port);
}

std::uint16_t Conversions::ToPort(std::string_view text)
{
    return static_cast<std::uint16_t>(ParseUnsigned(text, 65535));
}

std::uint32_t Conversions::ToIpBe(std::string_view text)
{
    // Split at "." into at most four parts: a fifth stays joined to the fourth and fails to parse.
    std::array<std::string_view, 4> parts;
    std::size_t count = 0;
    std::string_view rest = text;
    while (count < 3)
    {
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos)
        {
            break;
        }
        parts[count++] = rest.substr(0, dot);
        rest = rest.substr(dot + 1);
    }
    // The loop stops at three parts, so this write stays inside the array; text without a "."
    // becomes the single part.
    parts[count++] = rest;

    std::uint32_t ipBe = 0;
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Checked as the parts are parsed in order, so "1.x" raises FormatError for its second
        // part before the missing third is noticed.
        if (i >= count)
        {
            throw std::out_of_range("An IPv4 address has four parts");
        }
        // Part i lands in byte i, the reverse of ToIpStringBe.
        ipBe |= static_cast<std::uint32_t>(ParseUnsigned(parts[i], 255)) << (8 * i);
    }
    return ipBe;
}

std::uint32_t Conversions::ToShortVersion(std::string_view text)
{
    const std::size_t dot1 = text.find('.');
    if (dot1 == std::string_view::npos)
    {
        throw RangeError("length");
    }
    const std::size_t dot2 = text.find('.', dot1 + 1);
    if (dot2 == std::string_view::npos)
    {
        throw RangeError("length");
    }
    const auto parse = [](std::string_view part, std::uint64_t max)
    {
        try
        {
            // Parsed against the 32-bit limit first, then against the field's own; both failures
            // leave as FormatError, so callers need not tell 16 from 99999999999.
            const std::uint64_t value = ParseUnsigned(part, 0xFFFFFFFF);
            if (value > max)
            {
                throw FormatError();
            }
            return static_cast<std::uint32_t>(value);
        }
        catch (const std::overflow_error&)
        {
            throw FormatError();
        }
    };
    const std::uint32_t a = parse(text.substr(0, dot1), 15);
    const std::uint32_t b = parse(text.substr(dot1 + 1, dot2 - dot1 - 1), 15);
    const std::uint32_t c = parse(text.substr(dot2 + 1), 255);
    // The limits above keep the fields from overlapping: "1.2.3" gives 0x1203.
    return a << 12 | b << 8 | c;
}

std::string Conversions::ToShortVersionString(std::uint32_t value)
{
    return std::to_string((value >> 12) & 0xF) + "." + std::to_string((value >> 8) & 0xF) + "." +
           std::to_string(value & 0xFF);
}

std::int32_t Conversions::Strlen(std::span<const std::uint8_t> bytes)
{
    std::size_t length = 0;
    while (length < bytes.size() && bytes[length] != 0)
    {
        ++length;
    }
    return static_cast<std::int32_t>(length);
}

std::string Conversions::Utf8ToString(std::span<const std::uint8_t> bytes)
{
    const auto text = UpToZero(bytes);
    std::string out;
    // Only a first estimate: a replacement takes three bytes and may stand for a single input
    // byte, so the text can grow beyond it.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const std::uint8_t lead = text[i];
        if (lead < 0x80)
        {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must lie in (no overlong forms,
        // no surrogates, nothing above U+10FFFF).
        std::size_t length = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            // For example, E0 80 80 would be an overlong zero and ED A0 80 a surrogate; both fail
            // at the second byte.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
        {
            // Stray continuation bytes, C0, C1 and F5 to FF cannot begin a sequence, so each one
            // is replaced on its own.
            AppendReplacement(out);
            ++i;
            continue;
        }
        // Each maximal invalid subpart becomes one U+FFFD.
        std::size_t j = i + 1;
        bool valid = true;
        for (; j < i + length; ++j)
        {
            const bool inRange = j < text.size() && (j == i + 1 ? text[j] >= low && text[j] <= high
                                                                : text[j] >= 0x80 && text[j] <= 0xBF);
            // j stays on the byte that failed, which is then read again as a possible lead: E2 82
            // 41 gives one U+FFFD followed by "A". Text that ends inside a sequence also stops
            // here.
            if (!inRange)
            {
                valid = false;
                break;
            }
        }
        if (valid)
        {
            out.append(reinterpret_cast<const char*>(text.data() + i), length);
        }
        else
        {
            AppendReplacement(out);
        }
        i = j;
    }
    return out;
}

std::string Conversions::AsciiToString(std::span<const std::uint8_t> bytes)
{
    const auto text = UpToZero(bytes);
    std::string out;
    out.reserve(text.size());
    for (const std::uint8_t b : text)
    {
        out += b < 0x80 ? static_cast<char>(b) : '?';
    }
    return out;
}

double Conversions::ToCelsius(std::int32_t value)
{
    // 0 is 44 degrees, 1 is 44.5 and -88 is 0.
    return value * 0.5 + 44.0;
}

std::string Conversions::ToCelsiusString(std::int32_t value)
{
    // Half degrees are exact in tenths, so integer arithmetic prints them without rounding and
    // without the process locale's decimal separator.
    const std::int64_t tenths = static_cast<std::int64_t>(value) * 5 + 440;
    // The sign is handled apart because the whole part may be zero: -89 gives -5 tenths, which
    // must print as "-0.5".
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    // The literal is split because "C" is a hexadecimal digit and would otherwise be read as part
    // of the \xB0 escape.
    return text + "\xC2\xB0"
                  "C";
}

std::uint32_t Conversions::SwapEndians(std::uint32_t value)
{
    // 0x11223344 becomes 0x44332211.
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

std::int32_t Conversions::SwapEndians(std::int32_t value)
{
    // Going through the unsigned overload keeps the right shifts from copying the sign bit into
    // the upper bits.
    return static_cast<std::int32_t>(SwapEndians(static_cast<std::uint32_t>(value)));
}

std::uint16_t Conversions::SwapEndians(std::uint16_t value)
{
    // The shifts are done in int, so the cast is needed to drop the bits above 15: 0x1234 becomes
    // 0x3412.
    return static_cast<std::uint16_t>((value >> 8) | (value << 8));
}

std::int16_t Conversions::SwapEndians(std::int16_t value)
{
    return static_cast<std::int16_t>(SwapEndians(static_cast<std::uint16_t>(value)));
}

} // namespace Vt::Lib
