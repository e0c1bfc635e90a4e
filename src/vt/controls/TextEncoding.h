// The encoding in which a device stores a name, which decides how many bytes a text takes.
#pragma once

#include <cstdint>

namespace Vt::Controls
{

enum class TextEncoding : std::int32_t
{
    Unicode = 0, // UTF-16 little-endian
    Utf8 = 1,
    Ascii = 2, // US-ASCII, 7 bits
};

} // namespace Vt::Controls
