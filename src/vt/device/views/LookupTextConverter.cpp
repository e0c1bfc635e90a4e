/*
 * Turns an integer into the text at that position of a table. The converter keeps only a view of
 * the table, so the table must outlive it.
 */
#include "vt/device/views/LookupTextConverter.h"

#include "vt/controls/Variants.h"

#include <stdexcept>

namespace Vt::Device
{

QString LookupTextConverter::Text(std::int32_t value) const
{
    // With 3 entries, 0 to 2 give a text, while 3 and -1 give an empty one.
    if (value < 0 || static_cast<std::size_t>(value) >= m_lut.size())
        return {};
    const std::string_view text = m_lut[static_cast<std::size_t>(value)];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant LookupTextConverter::Convert(const QVariant& value, QMetaType, const QVariant&) const
{
    return Text(Controls::Variants::ToInt32(value));
}

QVariant LookupTextConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&) const
{
    throw std::logic_error("A text of a lookup table does not convert back");
}

} // namespace Vt::Device
