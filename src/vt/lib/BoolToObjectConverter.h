#pragma once
// A boolean to one of two values set on the converter (none until set).
#include <optional>
#include <utility>

namespace Vt::Lib
{

template <typename T> class BoolToObjectConverter
{
public:
    const std::optional<T>& ValueWhenFalse() const { return m_valueWhenFalse; }
    void SetValueWhenFalse(T value) { m_valueWhenFalse = std::move(value); }
    const std::optional<T>& ValueWhenTrue() const { return m_valueWhenTrue; }
    void SetValueWhenTrue(T value) { m_valueWhenTrue = std::move(value); }

    const std::optional<T>& Convert(bool value) const { return value ? m_valueWhenTrue : m_valueWhenFalse; }

private:
    std::optional<T> m_valueWhenFalse;
    std::optional<T> m_valueWhenTrue;
};

} // namespace Vt::Lib
