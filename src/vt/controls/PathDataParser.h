// Turns path-data text (the compact geometry syntax of icon resources: "F1 M 0,0 L 10,0
// A 5,5 0 0 1 0,10 Z") into a QPainterPath.
#pragma once

#include <QPainterPath>
#include <string_view>

namespace Vt::Controls
{

class PathDataParser
{
public:
    // Commands M L H V C S Q T A Z, absolute (upper case) and relative (lower case), with
    // implicit repetition of the last command, and an optional leading fill rule: "F0"
    // even-odd (the default), "F1" non-zero. Throws std::invalid_argument naming the
    // position of the first character it cannot read.
    static QPainterPath Parse(std::string_view text);
};

} // namespace Vt::Controls
