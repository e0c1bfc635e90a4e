/*
 * Gives strips and settings views one common look by reading sizes and colours from the
 * application theme by key, so a change in the theme's values reaches all the places that use
 * these helpers.
 */
#include "devices/corlaspeakers/views/operation/StripParts.h"

#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>

namespace Devices::CorlaSpeakers::Views::Operation
{

namespace
{

// Asks for the application theme on each call and keeps no copy of it.
const Vt::Controls::Theme& Theme()
{
    return Vt::Controls::Theme::Application();
}

// The theme stores sizes as doubles, and the cast drops the fraction: 7.9 becomes 7.
int Size(const char* key)
{
    return static_cast<int>(Theme().Double(QString::fromLatin1(key)));
}

} // namespace

int StripParts::StripWidth()
{
    return Size("stripControlsWidth");
}

void StripParts::SetUpDial(Vt::Controls::PotControl& dial, const QString& unit)
{
    dial.SetDialBrush(Theme().Brush(QStringLiteral("brushDialBlue")));
    dial.SetForeground(Theme().Brush(QStringLiteral("brushTextNormal")));
    dial.SetUnitText(unit);
    dial.SetShowMinMax(false);
}

void StripParts::SetUpMeter(Vt::Controls::BarMeter& meter)
{
    meter.SetBarLength(Size("stripMeterLength"));
    meter.SetBarWidth(Size("stripMeterWidth"));
    meter.SetLabelsPosition(Vt::Controls::MeterLabelsPosition::Left);
    meter.SetFontSize(9);
    meter.SetForeground(Theme().Color(QStringLiteral("brushTextDim")));
}

// The label belongs to the given parent, so callers only need to place it in a layout.
QLabel* StripParts::DimLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    Vt::Device::Views::ViewUtils::SetForeground(*label, Theme().Brush(QStringLiteral("brushTextDim")));
    return label;
}

} // namespace Devices::CorlaSpeakers::Views::Operation
