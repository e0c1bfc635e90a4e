#pragma once
// What the channel strips of every Tarn page share, so that strips side by side line up: the
// input modes as an input control lists them, the sizes from the theme's numbers, and the look
// of an input control and a level meter.
#include <QStringList>

namespace Vt::Controls
{
class BarMeter;
class InputControl;
} // namespace Vt::Controls

namespace Devices::TarnCommon::Views
{

class StripLook
{
public:
    StripLook() = delete;

    // Line, microphone, phantom-powered microphone: the control's index is the mode - 1.
    static const QStringList& ModeNames();
    // One of the theme's strip sizes ("stripControlsWidth", ...), in pixels.
    static int Size(const char* key);
    static void SetUp(Vt::Controls::InputControl& controls);
    // A vertical meter with its scale on the left.
    static void SetUp(Vt::Controls::BarMeter& meter);
};

} // namespace Devices::TarnCommon::Views
