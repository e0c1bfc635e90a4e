/*
 * Adds a bus type, fixed at construction, to the channel record that ChannelInfo holds.
 */
#pragma once
#include "vt/device/models/IBusInfo.h"
#include "vt/device/models/impl/ChannelInfo.h"

namespace Vt::Device::Models::Impl
{

class BusInfo final : public ChannelInfo, public IBusInfo
{
public:
    // The strings are taken by value and moved on, so a caller's temporaries are not copied.
    BusInfo(Types::BusType type, Types::ChannelPairing pairing, std::string typeName, std::string id,
            std::string name, std::int32_t meterIndex)
        : ChannelInfo(pairing, std::move(typeName), std::move(id), std::move(name), meterIndex), m_type(type)
    {
    }

    Types::BusType Type() const override { return m_type; }

private:
    Types::BusType m_type;
};

} // namespace Vt::Device::Models::Impl
