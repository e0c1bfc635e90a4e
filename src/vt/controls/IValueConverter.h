// A value converter between a view model's property and a widget's property, as the bindings
// use it: Convert from the source value to the target, ConvertBack for two-way bindings.
// `parameter` is the converter parameter of the binding (usually a text); `targetType` the
// type the result must have. Unsupported conversions throw (std::logic_error family).
#pragma once

#include <QMetaType>
#include <QVariant>

namespace Vt::Controls
{

class IValueConverter
{
public:
    virtual ~IValueConverter() = default;

    virtual QVariant Convert(const QVariant& value, QMetaType targetType,
                             const QVariant& parameter) const = 0;
    virtual QVariant ConvertBack(const QVariant& value, QMetaType targetType,
                                 const QVariant& parameter) const = 0;
};

} // namespace Vt::Controls
