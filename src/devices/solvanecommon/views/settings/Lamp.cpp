/*
 * Sets a button's LED state, and its two colours only when it is being lit and both keys are
 * given; with either key null, both colours stay as they were.
 */
#include "devices/solvanecommon/views/settings/Lamp.h"

#include "vt/controls/MultimodeButton.h"
#include "vt/controls/Theme.h"

namespace Devices::SolvaneCommon::Views::Settings
{

void SetLamp(Vt::Controls::MultimodeButton& lamp, bool lit, const char* fillBrush, const char* ringBrush)
{
    if (lit && fillBrush && ringBrush)
    {
        const auto& theme = Vt::Controls::Theme::Application();
        lamp.SetLedBrush(theme.Brush(QString::fromLatin1(fillBrush)));
        lamp.SetLedStrokeBrush(theme.Brush(QString::fromLatin1(ringBrush)));
    }
    lamp.SetLedState(lit);
}

} // namespace Devices::SolvaneCommon::Views::Settings
