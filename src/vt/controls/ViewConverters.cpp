/*
 * Joins the key choice of the vt/lib converters to the theme lookup. Each resource method has a
 * converter pick an optional key and passes it to Resource, which keeps two cases apart: no key
 * gives an invalid QVariant, an unknown key throws. EnumToGeometry goes one step further and
 * parses the resource's text as path data.
 */
#include "vt/controls/ViewConverters.h"

#include "vt/controls/PathDataParser.h"
#include "vt/lib/BoolToResourceConverter.h"
#include "vt/lib/EnumToGeometryConverter.h"
#include "vt/lib/EnumToResourceConverter.h"

#include <QWidget>
#include <stdexcept>

namespace Vt::Controls
{

QVariant ViewConverters::Resource(const std::optional<std::string>& key, const Theme& theme)
{
    if (!key)
        return {};
    const QString name = QString::fromStdString(*key);
    QVariant resource = theme.Find(name);
    // Throwing here makes a misspelt key in a view show up at once, instead of looking like a
    // value that has no resource.
    if (!resource.isValid())
        throw std::invalid_argument("No resource \"" + *key + "\"");
    return resource;
}

QVariant ViewConverters::BoolToResource(std::optional<bool> value, std::string_view parameter,
                                        const Theme& theme)
{
    return Resource(Lib::BoolToResourceConverter::Convert(value, parameter), theme);
}

QVariant ViewConverters::EnumToResource(std::int64_t value, std::string_view parameter, const Theme& theme)
{
    return Resource(Lib::EnumToResourceConverter::Convert(value, parameter), theme);
}

std::optional<QPainterPath> ViewConverters::EnumToGeometry(std::int64_t value, std::string_view parameter,
                                                           const Theme& theme)
{
    const QVariant data = Resource(Lib::EnumToGeometryConverter::ResourceKey(value, parameter), theme);
    // Invalid can only mean that there was no key, as Resource has already thrown for a missing
    // entry.
    if (!data.isValid())
        return std::nullopt;
    return PathDataParser::Parse(data.toString().toStdString());
}

QVariant ViewConverters::EnumToLocalResource(const Lib::EnumToLocalResourceConverter& converter,
                                             std::int64_t value, const Theme& dictionary)
{
    return Resource(converter.Convert(value), dictionary);
}

void ViewConverters::ApplyVisibility(QWidget& widget, Lib::Visibility visibility)
{
    // Every visibility other than Visible hides the widget.
    widget.setVisible(visibility == Lib::Visibility::Visible);
}

} // namespace Vt::Controls
