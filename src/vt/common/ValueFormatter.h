#pragma once
// Turns a control's index into the text shown on it, and text typed by the user back into an
// index. Formatters are immutable and shared by every control that shows the same kind of value.
#include "vt/common/ValueLimits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Vt::Common
{

class ValueFormatter : public ValueLimits
{
public:
    // The text of the lowest position of a level control: en dash, thin space, "oo" ligature.
    static constexpr std::string_view cMinusInfinity = "\xE2\x80\x93\xE2\x80\x89\xEA\x9D\x8F";

    virtual ~ValueFormatter() = default;

    virtual std::string Format(std::int32_t index) const = 0;
    // Throws Vt::Lib::FormatError for text that is not a number.
    virtual std::int32_t Parse(std::string_view text) const = 0;
    virtual std::string MinimumText() const = 0;
    virtual std::string MaximumText() const = 0;

protected:
    // format: the number format of the shown values ("F1", "D", "0 %", "### dB;Off;Off", ...).
    ValueFormatter(std::int32_t min, std::int32_t max, std::string format)
        : ValueLimits(min, max), m_format(std::move(format))
    {
    }

    const std::string& NumberFormatText() const { return m_format; }

private:
    std::string m_format;
};

} // namespace Vt::Common
