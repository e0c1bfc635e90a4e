// Reported sample rates (Srate values); 0, no rate reported, shows as "".
#pragma once

#include "vt/device/views/LookupTextConverter.h"

#include <array>
#include <string_view>

namespace Vt::Device
{

class SrateValueToStringConverter : public LookupTextConverter
{
public:
    static constexpr const char* cKey = "srateValueToString";

    static constexpr std::array<std::string_view, 8> s_lut{"",         "44100 Hz",  "48000 Hz",  "88200 Hz",
                                                           "96000 Hz", "176400 Hz", "192000 Hz", "32000 Hz"};

    SrateValueToStringConverter() : LookupTextConverter(s_lut) {}
};

} // namespace Vt::Device
