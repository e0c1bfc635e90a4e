// The icon of a channel type, indexed by its ChannelType value. Invalid has no icon.
#pragma once

#include "vt/device/types/ChannelType.h"
#include "vt/device/views/EnumToShapeConverter.h"

#include <array>

namespace Vt::Device
{

class ChannelTypeToGeometryConverter : public EnumToShapeConverter<Types::ChannelType>
{
public:
    static constexpr const char* cKey = "channelTypeToGeometry";

    static constexpr std::array<ShapeId, 8> cShapes{
        ShapeId::Db9,     ShapeId::Mic,        ShapeId::MicRaw,  ShapeId::LineIn,
        ShapeId::LineOut, ShapeId::Headphones, ShapeId::Network, ShapeId::Mix,
    };

    ChannelTypeToGeometryConverter() : EnumToShapeConverter(cShapes) {}
};

} // namespace Vt::Device
