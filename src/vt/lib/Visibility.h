#pragma once
// Whether a bound view element is shown: the result of the visibility converters.
#include <cstdint>

namespace Vt::Lib
{

enum class Visibility : std::int32_t
{
    Visible = 0,
    Collapsed = 1,
};

constexpr Visibility VisibleWhen(bool visible)
{
    return visible ? Visibility::Visible : Visibility::Collapsed;
}

} // namespace Vt::Lib
