#pragma once
// What the speaker's strips and their settings views share, so that strips side by side line
// up: the strip width, the look of a dial and of a level meter, and the dim label texts.
#include <QString>

class QLabel;
class QWidget;

namespace Vt::Controls
{
class BarMeter;
class PotControl;
} // namespace Vt::Controls

namespace Devices::CorlaSpeakers::Views::Operation
{

class StripParts
{
public:
    StripParts() = delete;

    // The width of every strip, from the theme's numbers.
    static int StripWidth();
    static void SetUpDial(Vt::Controls::PotControl& dial, const QString& unit);
    // A vertical meter with its scale on the left.
    static void SetUpMeter(Vt::Controls::BarMeter& meter);
    static QLabel* DimLabel(const QString& text, QWidget* parent);
};

} // namespace Devices::CorlaSpeakers::Views::Operation
