/*
 * Adds an output type, set at construction, to the channel data held by ChannelInfo and answers it
 * through IOutputInfo; pairing, names, id and meter index go straight to the base class.
 */
#pragma once
#include "vt/device/models/IOutputInfo.h"
#include "vt/device/models/impl/ChannelInfo.h"

namespace Vt::Device::Models::Impl
{

class OutputInfo final : public ChannelInfo, public IOutputInfo
{
public:
    OutputInfo(Types::OutputType type, Types::ChannelPairing pairing, std::string typeName, std::string id,
               std::string name, std::int32_t meterIndex)
        : ChannelInfo(pairing, std::move(typeName), std::move(id), std::move(name), meterIndex), m_type(type)
    {
    }

    Types::OutputType Type() const override { return m_type; }

private:
    Types::OutputType m_type;
};

} // namespace Vt::Device::Models::Impl
