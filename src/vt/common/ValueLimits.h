#pragma once
// The index range of a control: the raw values a device stores for it.
#include <cstdint>

namespace Vt::Common
{

class ValueLimits
{
public:
    ValueLimits(std::int32_t min, std::int32_t max) : m_minIndex(min), m_maxIndex(max) {}

    std::int32_t MinIndex() const { return m_minIndex; }
    std::int32_t MaxIndex() const { return m_maxIndex; }

    // The maximum is tested first, so an empty range (max < min) gives the maximum.
    std::int32_t Coerce(std::int32_t value) const { return static_cast<std::int32_t>(CoerceWide(value)); }

protected:
    std::int64_t CoerceWide(std::int64_t value) const
    {
        if (value > m_maxIndex)
            return m_maxIndex;
        if (value < m_minIndex)
            return m_minIndex;
        return value;
    }

    // An index computed from a typed value: rounded to the nearest integer, halves to even,
    // then clamped to the range. Throws FormatError for NaN.
    std::int32_t CoerceNearest(double index) const;

private:
    std::int32_t m_minIndex;
    std::int32_t m_maxIndex;
};

} // namespace Vt::Common
