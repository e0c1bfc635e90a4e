#pragma once
// Passes a value through unchanged in both directions.
#include <string_view>
#include <utility>

namespace Vt::Lib
{

class NoOpConverter
{
public:
    static constexpr std::string_view cKey = "noOpConverter";

    template <typename T> static T Convert(T value) { return value; }
    template <typename T> static T ConvertBack(T value) { return value; }
};

} // namespace Vt::Lib
