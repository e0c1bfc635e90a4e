// The colour of a mixer strip by its StripType: inputs and bus nodes "brushInput", the master
// bus "brushBus", the master output "brushOutput", the monitors "brushTextNormal"; no brush
// for any other value.
#pragma once

#include "vt/controls/IValueConverter.h"
#include "vt/controls/Theme.h"
#include "vt/device/types/StripType.h"

#include <QBrush>
#include <optional>

namespace Vt::Device
{

class StripTypeToBrushConverter : public Controls::IValueConverter
{
public:
    static constexpr const char* cKey = "stripTypeToBrush";

    // Brushes from `resources`: the device resources by default.
    explicit StripTypeToBrushConverter(const Controls::Theme* resources = nullptr);

    std::optional<QBrush> Brush(Types::StripType type) const;

    // A StripType gives its brush; anything else an invalid value.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter) const override;
    // Not supported: throws std::logic_error.
    QVariant ConvertBack(const QVariant& value, QMetaType targetType,
                         const QVariant& parameter) const override;

private:
    const Controls::Theme& m_resources;
};

} // namespace Vt::Device
