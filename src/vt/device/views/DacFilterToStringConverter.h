// Output converter filters (DacFilter values) as texts.
#pragma once

#include "vt/device/views/LookupTextConverter.h"

#include <array>
#include <string_view>

namespace Vt::Device
{

class DacFilterToStringConverter : public LookupTextConverter
{
public:
    static constexpr const char* cKey = "dacFilterToString";

    // The table is static, so it is ready when the base constructor, which runs first, takes it.
    // "Super slow" stands at position 4, after the other texts.
    static constexpr std::array<std::string_view, 5> s_lut{"Normal", "Slow", "Short", "Slow & Short",
                                                           "Super slow"};

    DacFilterToStringConverter() : LookupTextConverter(s_lut) {}
};

} // namespace Vt::Device
