/*
 * Adds an input type to the pairing, type name, id, name and meter index that ChannelInfo keeps;
 * the type is given at construction and has no setter.
 */
#pragma once
#include "vt/device/models/IInputInfo.h"
#include "vt/device/models/impl/ChannelInfo.h"

namespace Vt::Device::Models::Impl
{

class InputInfo final : public ChannelInfo, public IInputInfo
{
public:
    InputInfo(Types::InputType type, Types::ChannelPairing pairing, std::string typeName, std::string id,
              std::string name, std::int32_t meterIndex)
        : ChannelInfo(pairing, std::move(typeName), std::move(id), std::move(name), meterIndex), m_type(type)
    {
    }

    Types::InputType Type() const override { return m_type; }

private:
    Types::InputType m_type;
};

} // namespace Vt::Device::Models::Impl
