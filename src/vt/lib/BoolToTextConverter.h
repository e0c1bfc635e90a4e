#pragma once
// A boolean to one of two texts ("Operational:Unplugged").
#include "vt/lib/ConverterParameter.h"

#include <string>
#include <string_view>

namespace Vt::Lib
{

class BoolToTextConverter
{
public:
    static constexpr std::string_view cKey = "boolToText";

    // Throws std::out_of_range when false needs a second text that the list does not have.
    static std::string Convert(bool value, std::string_view parameter)
    {
        return std::string(ConverterParameter::BoolItem(parameter, value));
    }
};

} // namespace Vt::Lib
