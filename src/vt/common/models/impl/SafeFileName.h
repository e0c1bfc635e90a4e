#pragma once
// File names made from outside text (a device's host name, a product name) that cannot leave
// the data folder: every byte outside [A-Za-z0-9._-] becomes %XX, so a name of safe characters
// stays as it is.
#include <string>
#include <string_view>

namespace Vt::Common::Models::Impl
{

class SafeFileName
{
public:
    SafeFileName() = delete;

    // The encoded name followed by the encoded extension. Throws std::invalid_argument for an
    // empty name and for a result of "." or "..".
    static std::string Make(std::string_view name, std::string_view extension);
};

} // namespace Vt::Common::Models::Impl
