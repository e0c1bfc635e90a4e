#pragma once
// Shows an element while an enumeration value is the member the parameter names ("Updating");
// with "not " ("not None") while it is any other.
#include "vt/lib/EnumToBoolConverter.h"
#include "vt/lib/Visibility.h"

namespace Vt::Lib
{

class EnumToVisibilityConverter
{
public:
    static constexpr std::string_view cKey = "enumToVisibility";

    static Visibility Convert(std::int64_t value, std::string_view parameter, const EnumNameLookup& lookup)
    {
        return VisibleWhen(EnumToBoolConverter::Convert(value, parameter, lookup));
    }

    template <NamedEnum E> static Visibility Convert(E value, std::string_view parameter)
    {
        return VisibleWhen(EnumToBoolConverter::Convert(value, parameter));
    }
};

} // namespace Vt::Lib
