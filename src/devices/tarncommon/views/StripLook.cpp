/*
 * Holds the shared look of the strips in one place: both SetUp overloads take brushes, colours and
 * most sizes from the application theme, so strips set up here match each other.
 */
#include "devices/tarncommon/views/StripLook.h"

#include "vt/controls/InputControl.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"

namespace Devices::TarnCommon::Views
{

namespace
{

const Vt::Controls::Theme& Theme()
{
    return Vt::Controls::Theme::Application();
}

} // namespace

const QStringList& StripLook::ModeNames()
{
    // Built on the first call and kept, so the returned reference stays valid. The order carries
    // meaning: "Mic +48V" at index 2 is mode 3.
    static const QStringList names{QStringLiteral("Line"), QStringLiteral("Mic"), QStringLiteral("Mic +48V")};
    return names;
}

int StripLook::Size(const char* key)
{
    // The cast drops the fraction, so a theme value of 10.9 gives 10 pixels.
    return static_cast<int>(Theme().Double(QString::fromLatin1(key)));
}

void StripLook::SetUp(Vt::Controls::InputControl& controls)
{
    controls.SetItems(ModeNames());
    controls.SetComboWidth(Size("stripComboWidth"));
    controls.SetDialBrush(Theme().Brush(QStringLiteral("brushDialBlue")));
    controls.SetForeground(Theme().Brush(QStringLiteral("brushTextNormal")));
}

void StripLook::SetUp(Vt::Controls::BarMeter& meter)
{
    meter.SetBarLength(Size("stripMeterLength"));
    meter.SetBarWidth(Size("stripMeterWidth"));
    meter.SetLabelsPosition(Vt::Controls::MeterLabelsPosition::Left);
    meter.SetFontSize(9);
    meter.SetForeground(Theme().Color(QStringLiteral("brushTextDim")));
}

} // namespace Devices::TarnCommon::Views
