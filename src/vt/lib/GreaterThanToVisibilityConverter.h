#pragma once
// Shows an element only while a count exceeds the parameter ("1": more than one item listed).
#include "vt/lib/GreaterThanToBoolConverter.h"
#include "vt/lib/Visibility.h"

namespace Vt::Lib
{

class GreaterThanToVisibilityConverter
{
public:
    static constexpr std::string_view cKey = "greaterThanToVisibility";

    template <typename V, typename P> static Visibility Convert(V value, P threshold) requires requires
    {
        GreaterThanToBoolConverter::Convert(value, threshold);
    }
    {
        return VisibleWhen(GreaterThanToBoolConverter::Convert(value, threshold));
    }
};

} // namespace Vt::Lib
