#pragma once
// File names made from outside text (a device's host name, a product name) that cannot leave
// the data folder: every byte outside [A-Za-z0-9._-] becomes %XX, so a name of safe characters
// stays as it is. A name that would not leave room for the suffixes the stores add (a
// temporary file's ".tmp.XXXXXX") keeps the first cKeptLength characters of its encoded form,
// then "~" and the SHA-256 of the whole encoded name in hex: "~" is always encoded otherwise,
// so such a name never equals the name of a shorter text.
#include <cstddef>
#include <string>
#include <string_view>

namespace Vt::Common::Models::Impl
{

class SafeFileName
{
public:
    // The longest file name kept as it is: NAME_MAX less the temporary file's suffix.
    static constexpr std::size_t cMaxLength = 255 - 11;
    static constexpr std::size_t cKeptLength = 160;

    SafeFileName() = delete;

    // The encoded name followed by the encoded extension, at most cMaxLength bytes. Throws
    // std::invalid_argument for an empty name, for a result of "." or "..", and for an
    // extension too long to leave room for the name.
    static std::string Make(std::string_view name, std::string_view extension);
};

} // namespace Vt::Common::Models::Impl
