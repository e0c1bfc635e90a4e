#pragma once
// Whether a list has a selection: true for an index of 0 or more (-1 means none).
#include <cstdint>
#include <string_view>

namespace Vt::Lib
{

class NonNegativeToBoolConverter
{
public:
    static constexpr std::string_view cKey = "nonNegativeToBool";

    static bool Convert(std::int32_t value) { return value >= 0; }
};

} // namespace Vt::Lib
