#pragma once
// Small parts the Tarn boxes and panels share: a caption in the dim text colour and a status LED
// (OK or fault) of the boxes' size.
#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>

namespace Devices::TarnCommon::Views
{

inline QLabel* DimLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    Vt::Device::Views::ViewUtils::SetForeground(
        *label, Vt::Controls::Theme::Application().Brush(QStringLiteral("brushTextDim")));
    return label;
}

// Shows fault until it is set.
inline Vt::Controls::Shape* Led(const QString& name, QWidget* parent)
{
    auto* led = new Vt::Controls::Shape(parent);
    led->setObjectName(name);
    led->setFixedSize(12, 12);
    led->SetStroke(Vt::Controls::Theme::Application().Brush(QStringLiteral("brushBorders")));
    led->SetStrokeThickness(1.0);
    led->SetFill(Vt::Device::Views::ViewUtils::BoolToBrush(false, "brushLedOk:brushLedFault"));
    return led;
}

} // namespace Devices::TarnCommon::Views
