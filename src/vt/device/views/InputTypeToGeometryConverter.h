// The icon of a mixer input type, indexed by its InputType value.
#pragma once

#include "vt/device/types/InputType.h"
#include "vt/device/views/EnumToShapeConverter.h"

#include <array>

namespace Vt::Device
{

class InputTypeToGeometryConverter : public EnumToShapeConverter<Types::InputType>
{
public:
    static constexpr const char* cKey = "inputTypeToGeometry";

    static constexpr std::array<ShapeId, 6> cShapes{
        ShapeId::Db9, ShapeId::Mic, ShapeId::LineIn, ShapeId::Network, ShapeId::MicRaw, ShapeId::Mix,
    };

    InputTypeToGeometryConverter() : EnumToShapeConverter(cShapes) {}
};

} // namespace Vt::Device
