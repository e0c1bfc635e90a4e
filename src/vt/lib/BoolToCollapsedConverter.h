#pragma once
// Shows an element while a flag is false: visible for false, collapsed for true and for a
// value that is not a boolean (none).
#include "vt/lib/Visibility.h"

#include <optional>
#include <string_view>

namespace Vt::Lib
{

class BoolToCollapsedConverter
{
public:
    static constexpr std::string_view cKey = "boolToCollapsed";

    static Visibility Convert(std::optional<bool> value) { return VisibleWhen(value == false); }
};

} // namespace Vt::Lib
