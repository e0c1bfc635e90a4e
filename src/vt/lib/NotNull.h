#pragma once
// The one check of a pointer argument that must not be null: the object it points to, or
// std::invalid_argument naming the argument. Usable in member initialisers.
#include <memory>
#include <stdexcept>

namespace Vt::Lib
{

template <typename T> T& NotNull(T* p, const char* name)
{
    if (!p)
        throw std::invalid_argument(name);
    return *p;
}

template <typename T> T& NotNull(const std::shared_ptr<T>& p, const char* name)
{
    return NotNull(p.get(), name);
}

template <typename T> T& NotNull(const std::unique_ptr<T>& p, const char* name)
{
    return NotNull(p.get(), name);
}

} // namespace Vt::Lib
