/*
 * Holds the values that describe one channel; only the name can be replaced after construction.
 */
#pragma once
// The common part of a mixer module's input, bus and output records.
#include "vt/device/models/IChannelInfo.h"

namespace Vt::Device::Models::Impl
{

// The virtual base lets a derived class share one IChannelInfo with another interface that also
// inherits it virtually.
class ChannelInfo : public virtual IChannelInfo
{
public:
    ChannelInfo(Types::ChannelPairing pairing, std::string typeName, std::string id, std::string name,
                std::int32_t meterIndex)
        : m_pairing(pairing), m_typeName(std::move(typeName)), m_id(std::move(id)), m_name(std::move(name)),
          m_meterIndex(meterIndex)
    {
    }

    Types::ChannelPairing Pairing() const override { return m_pairing; }
    const std::string& TypeName() const override { return m_typeName; }
    const std::string& Id() const override { return m_id; }
    // The reference is to the member itself, so it shows the new text after SetName; copy it to
    // keep the old name.
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    std::int32_t MeterIndex() const override { return m_meterIndex; }

private:
    Types::ChannelPairing m_pairing;
    std::string m_typeName;
    std::string m_id;
    std::string m_name;
    std::int32_t m_meterIndex;
};

} // namespace Vt::Device::Models::Impl
