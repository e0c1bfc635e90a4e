#pragma once
// Hides an element while a value is absent: collapsed for a null pointer or an empty optional.
#include "vt/lib/Visibility.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Vt::Lib
{

class NullToCollapsedConverter
{
public:
    static constexpr std::string_view cKey = "nullToCollapsed";

    // Pointers, smart pointers and callables.
    template <typename T> static Visibility Convert(const T& value) requires requires { value == nullptr; }
    {
        return VisibleWhen(!(value == nullptr));
    }

    template <typename T> static Visibility Convert(const std::optional<T>& value)
    {
        return VisibleWhen(value.has_value());
    }
};

} // namespace Vt::Lib
