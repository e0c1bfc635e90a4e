#pragma once
// The change tests behind every SetAndNotify: store a value only when it differs and say so.
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vt::Lib
{

class ChangeTracker
{
public:
    // Plain values (numbers, booleans, enumerations, pointers) differ when any byte of their
    // stored representation differs, so NaN equals NaN and 0.0 differs from -0.0. Other types
    // use their own equality (text by exact comparison).
    template <typename T> static bool SetIfDifferent(T& dst, std::type_identity_t<T> value)
    {
        if (!Differs(dst, value))
            return false;
        dst = std::move(value);
        return true;
    }

    // Objects held by shared pointer: unchanged only when both are set and the pointees compare
    // equal; an empty field always counts as changed.
    template <typename T> static bool SetIfRefDifferent(std::shared_ptr<T>& dst, std::shared_ptr<T> value)
    {
        if (dst && value && (dst == value || PointeesEqual(*dst, *value)))
            return false;
        dst = std::move(value);
        return true;
    }

    template <typename T> static bool Differs(const T& a, const T& b)
    {
        if constexpr (std::is_scalar_v<T>)
        {
            return std::memcmp(&a, &b, sizeof(T)) != 0;
        }
        else if constexpr (requires { a == b; })
        {
            return !(a == b);
        }
        else
        {
            static_assert(std::is_trivially_copyable_v<T>, "no equality for this type");
            return std::memcmp(&a, &b, sizeof(T)) != 0;
        }
    }

protected:
    template <typename T> static bool PointeesEqual(const T& a, const T& b)
    {
        if constexpr (requires { a == b; })
            return a == b;
        else
            return &a == &b;
    }

    ChangeTracker() = default;
    ~ChangeTracker() = default;
};

} // namespace Vt::Lib
