#pragma once
// A button used as a lamp on the settings pages: lit in a fill and a ring colour of the theme,
// or put out (keeping its colours).
namespace Vt::Controls
{
class MultimodeButton;
}

namespace Devices::SolvaneCommon::Views::Settings
{

void SetLamp(Vt::Controls::MultimodeButton& lamp, bool lit, const char* fillBrush = nullptr,
             const char* ringBrush = nullptr);

} // namespace Devices::SolvaneCommon::Views::Settings
