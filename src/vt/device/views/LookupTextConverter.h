// Base of the converters that show an enumeration value (sample rate, clock source,
// converter filter) as the text of a fixed table; values outside the table show as "".
#pragma once

#include "vt/controls/IValueConverter.h"

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vt::Device
{

class LookupTextConverter : public Controls::IValueConverter
{
public:
    QString Text(std::int32_t value) const;

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter) const override;
    // Not supported: throws std::logic_error.
    QVariant ConvertBack(const QVariant& value, QMetaType targetType,
                         const QVariant& parameter) const override;

protected:
    explicit LookupTextConverter(std::span<const std::string_view> lut) : m_lut(lut) {}

private:
    std::span<const std::string_view> m_lut;
};

} // namespace Vt::Device
