#pragma once
// A 16-bit short version as "a.b.c".
#include "vt/lib/Conversions.h"

#include <cstdint>
#include <string>

namespace Vt::Lib
{

class ShortVersionStringConverter
{
public:
    static std::string Convert(std::uint32_t value) { return Conversions::ToShortVersionString(value); }
};

} // namespace Vt::Lib
