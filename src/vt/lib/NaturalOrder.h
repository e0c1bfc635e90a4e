#pragma once
// The natural order of an element type, as sorted lists use it: text by CompareText; a type
// with CompareTo(other) by that; other types by <=> or <; a (smart) pointer by its pointee,
// an empty one first.
#include "vt/lib/TextCompare.h"

#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vt::Lib
{

template <typename T> struct NaturalOrder
{
    int operator()(const T& a, const T& b) const
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
        {
            return CompareText(a, b);
        }
        else if constexpr (requires { a.CompareTo(b); })
        {
            const int r = a.CompareTo(b);
            return r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        else if constexpr (requires {
                               *a;
                               static_cast<bool>(a);
                           })
        {
            if (!a || !b)
                return static_cast<int>(static_cast<bool>(a)) - static_cast<int>(static_cast<bool>(b));
            using Pointee = std::remove_cvref_t<decltype(*a)>;
            return NaturalOrder<Pointee>{}(*a, *b);
        }
        else if constexpr (std::three_way_comparable<T>)
        {
            const auto r = a <=> b;
            return r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        else
        {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }
};

} // namespace Vt::Lib
