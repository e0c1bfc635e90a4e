// The icon of a bus type, indexed by its BusType value.
#pragma once

#include "vt/device/types/BusType.h"
#include "vt/device/views/EnumToShapeConverter.h"

#include <array>

namespace Vt::Device
{

class BusTypeToGeometryConverter : public EnumToShapeConverter<Types::BusType>
{
public:
    static constexpr const char* cKey = "busTypeToGeometry";

    static constexpr std::array<ShapeId, 5> cShapes{
        ShapeId::Db9, ShapeId::Headphones, ShapeId::LineOut, ShapeId::Network, ShapeId::Mix,
    };

    BusTypeToGeometryConverter() : EnumToShapeConverter(cShapes) {}
};

} // namespace Vt::Device
