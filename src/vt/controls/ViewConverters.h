// The view side of the value converters: what the Qt-free converters of vt/lib choose (a
// resource key, a visibility) turned into what a widget shows, through the theme dictionary.
#pragma once

#include "vt/controls/Theme.h"
#include "vt/lib/EnumToLocalResourceConverter.h"
#include "vt/lib/Visibility.h"

#include <QPainterPath>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace Vt::Controls
{

class ViewConverters
{
public:
    // The resource under `key`; invalid when there is no key. A key the dictionary does not
    // hold is a fault of the view: std::invalid_argument.
    static QVariant Resource(const std::optional<std::string>& key,
                             const Theme& theme = Theme::Application());

    // "brushLedOk:brushLedFault": the first resource for true, the second for false or no
    // boolean.
    static QVariant BoolToResource(std::optional<bool> value, std::string_view parameter,
                                   const Theme& theme = Theme::Application());

    // The resource of the key at the value's position; invalid beyond the list.
    static QVariant EnumToResource(std::int64_t value, std::string_view parameter,
                                   const Theme& theme = Theme::Application());

    // The geometry of the path-data resource at the value's position; none beyond the list.
    static std::optional<QPainterPath> EnumToGeometry(std::int64_t value, std::string_view parameter,
                                                      const Theme& theme = Theme::Application());

    // The entry of the view's own dictionary under the converter's key for the value;
    // invalid beyond its keys.
    static QVariant EnumToLocalResource(const Lib::EnumToLocalResourceConverter& converter,
                                        std::int64_t value, const Theme& dictionary);

    // Shows or collapses the widget (a hidden widget takes no room in its layout).
    static void ApplyVisibility(QWidget& widget, Lib::Visibility visibility);
};

} // namespace Vt::Controls
