/*
 * Looks up a strip's brush in two steps: Brush maps the StripType to a resource key, then asks the
 * theme for that key. Convert wraps this for bindings and turns a missing brush into an invalid
 * QVariant.
 */
#include "vt/device/views/StripTypeToBrushConverter.h"

#include "vt/device/views/DeviceResources.h"

#include <stdexcept>

namespace Vt::Device
{

using Types::StripType;

// A theme passed in is kept by reference, so it must outlive the converter.
StripTypeToBrushConverter::StripTypeToBrushConverter(const Controls::Theme* resources)
    : m_resources(resources ? *resources : DeviceResources::Theme())
{
}

std::optional<QBrush> StripTypeToBrushConverter::Brush(StripType type) const
{
    const char* key = nullptr;
    // With no default label, a number outside the listed types leaves key null and ends as nullopt
    // below.
    switch (type)
    {
    case StripType::Input:
    case StripType::BusNode:
        key = "brushInput";
        break;
    case StripType::MasterBus:
        key = "brushBus";
        break;
    case StripType::MasterOutput:
        key = "brushOutput";
        break;
    case StripType::MonitorBus:
    case StripType::MonitorHp:
    case StripType::MonitorLine:
        key = "brushTextNormal";
        break;
    }
    if (!key)
        return std::nullopt;
    const QVariant brush = m_resources.Find(QString::fromLatin1(key));
    // Also covers a resource that is not a brush: the caller gets nullopt rather than a
    // default-constructed QBrush.
    if (!brush.canConvert<QBrush>())
        return std::nullopt;
    return brush.value<QBrush>();
}

QVariant StripTypeToBrushConverter::Convert(const QVariant& value, QMetaType, const QVariant&) const
{
    // The type must match exactly; an int with the same number as a StripType gives an invalid
    // value.
    if (value.metaType() != QMetaType::fromType<StripType>())
        return {};
    const std::optional<QBrush> brush = Brush(value.value<StripType>());
    return brush ? QVariant::fromValue(*brush) : QVariant();
}

QVariant StripTypeToBrushConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&) const
{
    throw std::logic_error("A brush does not convert back");
}

} // namespace Vt::Device
