/*
 * Builds a file name by percent-encoding name and extension separately and joining them. A result
 * over cMaxLength is rebuilt from a cut head, a digest and the full encoded extension.
 */
#include "vt/common/models/impl/SafeFileName.h"

#include "platform/Sha256.h"

#include <cstdint>
#include <stdexcept>

namespace Vt::Common::Models::Impl
{

namespace
{

bool IsSafe(char c)
{
    // Plain ranges keep the result independent of the locale. '%' and '~' have to stay out of this
    // set, because they mark encoded bytes and shortened names.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

void AppendHex(std::string& out, std::uint8_t byte)
{
    constexpr char cHex[] = "0123456789ABCDEF";
    out += cHex[byte >> 4];
    out += cHex[byte & 0x0F];
}

void AppendEncoded(std::string& out, std::string_view text)
{
    for (const char c : text)
    {
        if (IsSafe(c))
        {
            out += c;
            continue;
        }
        out += '%';
        AppendHex(out, static_cast<std::uint8_t>(c));
    }
}

// The first length characters of an encoded name, never ending inside a %XX.
std::string_view Head(std::string_view encoded, std::size_t length)
{
    std::string_view head = encoded.substr(0, length);
    // "ab%4" is cut to "ab", since 2 + 3 > 4, while "ab%4F" stays whole.
    const std::size_t percent = head.rfind('%');
    if (percent != std::string_view::npos && percent + 3 > head.size())
        head = head.substr(0, percent);
    return head;
}

// The encoded name cut short, "~" and the digest of the whole encoded name.
std::string Shortened(std::string_view encodedName, std::string_view encodedWhole)
{
    std::string out(Head(encodedName, SafeFileName::cKeptLength));
    out += '~';
    // The digest covers the extension and the part cut off, so long names with the same head still
    // differ.
    const auto digest = Platform::Sha256::Compute(
        {reinterpret_cast<const std::uint8_t*>(encodedWhole.data()), encodedWhole.size()});
    for (const std::uint8_t byte : digest)
        AppendHex(out, byte);
    return out;
}

} // namespace

std::string SafeFileName::Make(std::string_view name, std::string_view extension)
{
    if (name.empty())
        throw std::invalid_argument("A file needs a name");
    std::string encodedName;
    AppendEncoded(encodedName, name);
    std::string encodedExtension;
    AppendEncoded(encodedExtension, extension);
    std::string fileName = encodedName + encodedExtension;
    // Dots pass the encoding unchanged, so "." with the extension "." would give "..".
    if (fileName == "." || fileName == "..")
        throw std::invalid_argument("\"" + fileName + "\" is not a file name");
    if (fileName.size() <= cMaxLength)
        return fileName;
    std::string shortened = Shortened(encodedName, fileName) + encodedExtension;
    // Head, "~" and 64 hex digits take up to 160 + 1 + 64 = 225 of the 244 characters, so an
    // encoded extension of 19 always fits.
    if (shortened.size() > cMaxLength)
        throw std::invalid_argument("The extension \"" + encodedExtension + "\" is too long for a file name");
    return shortened;
}

} // namespace Vt::Common::Models::Impl
