// Sample-rate choices (Srate values); 0 is the user's choice "Auto".
#pragma once

#include "vt/device/views/LookupTextConverter.h"

#include <array>
#include <string_view>

namespace Vt::Device
{

class SrateChoiceToStringConverter : public LookupTextConverter
{
public:
    static constexpr std::array<std::string_view, 8> s_lut{"Auto",     "44100 Hz",  "48000 Hz",  "88200 Hz",
                                                           "96000 Hz", "176400 Hz", "192000 Hz", "32000 Hz"};

    SrateChoiceToStringConverter() : LookupTextConverter(s_lut) {}
};

} // namespace Vt::Device
