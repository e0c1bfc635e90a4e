// The icon geometries of channels, buses and inputs, drawn in a 24 x 24 box and parsed from
// their path data (PathDataParser) once per process.
#pragma once

#include "vt/device/views/ShapeId.h"

#include <QPainterPath>
#include <string_view>

namespace Vt::Device
{

class ShapeFactory
{
public:
    static constexpr double cBoxSize = 24;

    // A geometry of its own for every caller; throws std::invalid_argument for an id
    // outside Mic to Headphones.
    static QPainterPath Get(ShapeId id);

    // The resource key ("micShape", ...) and path data of a shape.
    static std::string_view Key(ShapeId id);
    static std::string_view PathData(ShapeId id);
};

} // namespace Vt::Device
