#pragma once
// The index itself plus an offset, shown as an integer ("D", or a picture such as
// "### dB;Off;Off" that shows "Off" at and below zero).
#include "vt/common/ValueFormatter.h"

namespace Vt::Common
{

class IndexFormatter : public ValueFormatter
{
public:
    IndexFormatter(std::int32_t min, std::int32_t max, std::int32_t offset, std::string format);

    std::string Format(std::int32_t index) const override;
    // The typed integer minus the offset, clamped; throws std::overflow_error beyond 32 bits.
    std::int32_t Parse(std::string_view text) const override;
    std::string MinimumText() const override;
    std::string MaximumText() const override;

private:
    std::int32_t m_offset;
};

} // namespace Vt::Common
