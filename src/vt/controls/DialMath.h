#pragma once
// The arithmetic of a dial, free of any widget: the angle of a pointer position, the
// dead-zone rule that keeps a drag at the end it came from, and the mapping between an
// index and an angle.
//
// Angles are degrees measured clockwise from the knob's zero direction ("left" in the
// knob's own frame): zero/360, then 90, 180 and 270 a quarter turn further each.
#include <cstdint>

namespace Vt::Controls
{

class DialMath
{
public:
    // Angle in (0, 360] of the point (x, y), given in the knob's own frame, of a knob of
    // the given size.
    static double GetAngle(double x, double y, double width, double height);

    // The value a dial stores: raised to minimum, then lowered to maximum (so maximum wins
    // when the range is inverted).
    static double Clamp(double value, double minimum, double maximum);

    // The angle a drag moves the dial to. An angle outside the range (the dead zone) keeps
    // the dial at the end nearest to its current value.
    static double ConstrainAngle(double angle, double current, double minimum, double maximum);

    // Degrees per index step over the dial's angular range.
    static double Scale(double minimum, double maximum, std::int32_t minIndex, std::int32_t maxIndex);

    static double IndexToAngle(std::int32_t index, std::int32_t minIndex, double scale, double minimum);

    // Nearest index of an angle, halves to even, saturated to the 32-bit range.
    static std::int32_t AngleToIndex(double angle, std::int32_t minIndex, double scale, double minimum);
};

} // namespace Vt::Controls
