// Clock sources (ClockSource values) as texts.
#pragma once

#include "vt/device/views/LookupTextConverter.h"

#include <array>
#include <string_view>

namespace Vt::Device
{

class ClockSourceToStringConverter : public LookupTextConverter
{
public:
    static constexpr const char* cKey = "clockSourceToString";

    // Position is the only link between a value and its text, from "Dante" at 0 to "Internal" at
    // 3. Keep the order when editing.
    static constexpr std::array<std::string_view, 4> s_lut{"Dante", "External WCK", "AES3 Input", "Internal"};

    ClockSourceToStringConverter() : LookupTextConverter(s_lut) {}
};

} // namespace Vt::Device
