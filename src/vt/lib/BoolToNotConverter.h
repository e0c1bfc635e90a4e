#pragma once
// The negation of a boolean.
#include <string_view>

namespace Vt::Lib
{

class BoolToNotConverter
{
public:
    static constexpr std::string_view cKey = "boolToNot";

    static bool Convert(bool value) { return !value; }
};

} // namespace Vt::Lib
