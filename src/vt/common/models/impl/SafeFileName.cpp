#include "vt/common/models/impl/SafeFileName.h"

#include <stdexcept>

namespace Vt::Common::Models::Impl
{

namespace
{

bool IsSafe(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

void AppendEncoded(std::string& out, std::string_view text)
{
    constexpr char cHex[] = "0123456789ABCDEF";
    for (const char c : text)
    {
        if (IsSafe(c))
        {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += cHex[byte >> 4];
        out += cHex[byte & 0x0F];
    }
}

} // namespace

std::string SafeFileName::Make(std::string_view name, std::string_view extension)
{
    if (name.empty())
        throw std::invalid_argument("A file needs a name");
    std::string fileName;
    AppendEncoded(fileName, name);
    AppendEncoded(fileName, extension);
    if (fileName == "." || fileName == "..")
        throw std::invalid_argument("\"" + fileName + "\" is not a file name");
    return fileName;
}

} // namespace Vt::Common::Models::Impl
