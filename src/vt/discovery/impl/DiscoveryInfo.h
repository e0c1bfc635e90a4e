#pragma once
// One entry of the detector's table. A plain value: the detector changes entries only under its
// table lock and hands copies to the UI thread.
#include "vt/device/models/protocol/raw/InfoPacket.h"
#include "vt/discovery/IDiscoveryInfo.h"

#include <cstdint>
#include <string>

namespace Vt::Discovery::Impl
{

class DiscoveryInfo final : public IDiscoveryInfo
{
public:
    // Refreshes an entry survives without a sign of life.
    static constexpr std::int32_t cMaxTimeToLive = 3;

    // An address reported by a finder or asked from the static list: not answered yet.
    explicit DiscoveryInfo(Common::Endpoint endpoint);
    // A device that answered with the record; legacy: the 120-byte form without the Dante and
    // second firmware versions.
    DiscoveryInfo(Common::Endpoint endpoint, const Device::Models::Protocol::Raw::InfoPacket& record,
                  bool legacy);

    std::uint64_t DanteId() const override { return m_danteId; }
    Common::Endpoint Endpoint() const override { return m_endpoint; }
    const std::string& FriendlyName() const override { return m_friendlyName; }
    const std::string& HostName() const override { return m_hostName; }
    std::uint32_t ProductId() const override { return m_productId; }
    std::uint32_t VariantId() const override { return m_variantId; }
    std::uint16_t DntVersion() const override { return m_dntVersion; }
    std::uint16_t DfuVersion() const override { return m_dfuVersion; }
    std::uint16_t Dfu2Version() const override { return m_dfu2Version; }
    std::uint8_t ProtocolVersion() const override { return m_protocolVersion; }
    bool IsFake() const override { return m_isFake; }
    bool IsDntUpdateable() const override { return m_isDntUpdateable; }
    bool IsDfuUpdateable() const override { return m_isDfuUpdateable; }
    bool IsDfu2Updateable() const override { return m_isDfu2Updateable; }

    bool IsResolved() const { return m_productId != 0; }

    // Whether an answer with this identity may update the entry: another device answering from
    // the same address is refused.
    bool Accepts(const Device::Models::Protocol::Raw::InfoPacket& record) const;
    // Takes every field of the answer (the two late versions only from the full form), resets
    // the time to live and the retries; returns whether any field changed.
    bool UpdateFrom(const Device::Models::Protocol::Raw::InfoPacket& record, bool legacy);

    std::int32_t TimeToLive() const { return m_timeToLive; }
    void SetTimeToLive(std::int32_t value) { m_timeToLive = value; }
    // Information requests sent without an answer.
    std::int32_t NumInfoRetries() const { return m_numInfoRetries; }
    void SetNumInfoRetries(std::int32_t value) { m_numInfoRetries = value; }

private:
    friend class Fake;

    std::int32_t m_timeToLive = cMaxTimeToLive;
    std::int32_t m_numInfoRetries = 0;
    bool m_isFake = false;
    std::uint64_t m_danteId = 0;
    Common::Endpoint m_endpoint;
    std::string m_friendlyName;
    std::string m_hostName;
    std::uint32_t m_productId = 0;
    std::uint32_t m_variantId = 0;
    std::uint16_t m_dntVersion = 0;
    std::uint16_t m_dfuVersion = 0;
    std::uint16_t m_dfu2Version = 0;
    std::uint8_t m_protocolVersion = 0;
    bool m_isDntUpdateable = false;
    bool m_isDfuUpdateable = false;
    bool m_isDfu2Updateable = false;
};

} // namespace Vt::Discovery::Impl
