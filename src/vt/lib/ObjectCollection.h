#pragma once
// A read-only sequence over a fixed array, set once (for example a list of mode names).
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Vt::Lib
{

template <typename T> class ObjectCollection
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    explicit ObjectCollection(std::vector<T> array) : m_array(std::move(array)) {}
    ObjectCollection(std::initializer_list<T> array) : m_array(array) {}

    const_iterator begin() const { return m_array.begin(); }
    const_iterator end() const { return m_array.end(); }
    std::size_t Count() const { return m_array.size(); }
    const T& operator[](std::size_t index) const { return m_array[index]; }
    const T& At(std::size_t index) const { return m_array.at(index); }

private:
    std::vector<T> m_array;
};

} // namespace Vt::Lib
