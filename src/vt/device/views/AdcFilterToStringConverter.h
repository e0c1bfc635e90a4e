// Input converter filters (AdcFilter values) as texts.
#pragma once

#include "vt/device/views/LookupTextConverter.h"

#include <array>
#include <string_view>

namespace Vt::Device
{

class AdcFilterToStringConverter : public LookupTextConverter
{
public:
    static constexpr const char* cKey = "adcFilterToString";

    // The base class gets nothing but this table, so the order of the texts carries the meaning:
    // position 3 holds "Slow & Short".
    static constexpr std::array<std::string_view, 4> s_lut{"Normal", "Slow", "Short", "Slow & Short"};

    AdcFilterToStringConverter() : LookupTextConverter(s_lut) {}
};

} // namespace Vt::Device
