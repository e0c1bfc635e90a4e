/*
 * Merges a parsed answer into one table entry and tells whether the answer changed it. Accepts is
 * the identity check to make first, because UpdateFrom overwrites the identity without testing it.
 */
#include "vt/discovery/impl/DiscoveryInfo.h"

#include <utility>

namespace Vt::Discovery::Impl
{

namespace
{

template <typename T> bool Assign(T& field, T value)
{
    if (field == value)
    {
        return false;
    }
    field = std::move(value);
    return true;
}

} // namespace

DiscoveryInfo::DiscoveryInfo(Common::Endpoint endpoint) : m_endpoint(endpoint)
{
}

DiscoveryInfo::DiscoveryInfo(Common::Endpoint endpoint,
                             const Device::Models::Protocol::Raw::InfoPacket& record, bool legacy)
    : m_endpoint(endpoint)
{
    UpdateFrom(record, legacy);
}

bool DiscoveryInfo::Accepts(const Device::Models::Protocol::Raw::InfoPacket& record) const
{
    // Zero means not known yet and matches any record, so a new entry takes the first answer. Once
    // product 45 is stored, a record with product 3 is refused.
    return (m_danteId == 0 || m_danteId == record.info.danteId) &&
           (m_productId == 0 || m_productId == record.info.productId);
}

bool DiscoveryInfo::UpdateFrom(const Device::Models::Protocol::Raw::InfoPacket& record, bool legacy)
{
    const auto& info = record.info;
    // Renewed before any comparison, so an identical answer still keeps the entry alive although
    // the result is false.
    m_timeToLive = cMaxTimeToLive;
    m_numInfoRetries = 0;
    bool changed = false;
    // The |= operator runs every Assign; a short-circuiting || would skip the fields after the
    // first change.
    changed |= Assign(m_danteId, info.danteId);
    changed |= Assign(m_friendlyName, info.FriendlyName());
    changed |= Assign(m_hostName, info.HostName());
    changed |= Assign(m_productId, std::uint32_t{info.productId});
    changed |= Assign(m_variantId, std::uint32_t{info.variantId});
    changed |= Assign(m_dfuVersion, info.firmwareVersion);
    changed |= Assign(m_protocolVersion, info.protocolVersion);
    changed |= Assign(m_isDntUpdateable, info.IsDntUpdateable());
    changed |= Assign(m_isDfuUpdateable, info.IsDfuUpdateable());
    changed |= Assign(m_isDfu2Updateable, info.IsDfu2Updateable());
    // A legacy answer leaves both versions as they were, even those learnt from an earlier full
    // answer.
    if (!legacy)
    {
        changed |= Assign(m_dntVersion, record.danteVersion);
        changed |= Assign(m_dfu2Version, record.dfu2Version);
    }
    return changed;
}

} // namespace Vt::Discovery::Impl
