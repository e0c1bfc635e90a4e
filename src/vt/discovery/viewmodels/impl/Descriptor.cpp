/*
 * Holds what is known of one device and keeps it current from detector entries, announcing changes
 * through its notifier. UpdateFrom and PruneEp share two address slots: the first address seen
 * takes m_unicastEp1, a different one goes to m_unicastEp2, and when the first is lost the second
 * moves up. PruneEp's result tells the caller that no address is left; whether the device then
 * leaves the list is decided there.
 */
#include "vt/discovery/viewmodels/impl/Descriptor.h"

namespace Vt::Discovery::ViewModels::Impl
{

Descriptor::Descriptor(const IDiscoveryInfo& entry, std::shared_ptr<const Products::IProductInfo> productInfo)
    : m_danteId(entry.DanteId()), m_productInfo(std::move(productInfo)), m_isFake(entry.IsFake()),
      m_hostName(entry.HostName()), m_friendlyName(entry.FriendlyName()), m_variantId(entry.VariantId()),
      m_protocolVersion(entry.ProtocolVersion()), m_unicastEp1(entry.Endpoint()),
      m_dntVersion(entry.DntVersion()), m_dfuVersion(entry.DfuVersion()), m_dfu2Version(entry.Dfu2Version()),
      m_isDntUpdateable(entry.IsDntUpdateable()), m_isDfuUpdateable(entry.IsDfuUpdateable()),
      m_isDfu2Updateable(entry.IsDfu2Updateable())
{
}

std::uint32_t Descriptor::ProductId() const
{
    // 0 stands for a descriptor without product information.
    return m_productInfo ? m_productInfo->ProductId() : 0;
}

void Descriptor::UpdateMulticastEp(Common::Endpoint endpoint)
{
    if (m_multicastEp.SetFrom(endpoint))
    {
        m_notifier.NotifyChanged(cMulticastEpProperty);
    }
}

void Descriptor::Select()
{
    m_notifier.SetAndNotify(m_isSelected, true, cIsSelectedProperty);
}

void Descriptor::Deselect()
{
    // The list listens for this announcement and may drop the descriptor in response, so a caller
    // needs a reference of its own across the call.
    m_notifier.SetAndNotify(m_isSelected, false, cIsSelectedProperty);
}

void Descriptor::UpdateFrom(const IDiscoveryInfo& entry)
{
    if (m_friendlyName != entry.FriendlyName())
    { // ordinal: a change of case is a change
        m_friendlyName = entry.FriendlyName();
        m_notifier.NotifyChanged(cFriendlyNameProperty);
    }
    m_notifier.SetAndNotify(m_variantId, entry.VariantId(), cVariantIdProperty);
    // The versions are kept in 32-bit fields, so the entry's narrower values are widened here and
    // the getters narrow them again.
    m_notifier.SetAndNotify(m_protocolVersion, std::uint32_t{entry.ProtocolVersion()},
                            cProtocolVersionProperty);
    m_notifier.SetAndNotify(m_dntVersion, std::uint32_t{entry.DntVersion()}, cDntVersionProperty);
    m_notifier.SetAndNotify(m_dfuVersion, std::uint32_t{entry.DfuVersion()}, cDfuVersionProperty);
    m_notifier.SetAndNotify(m_dfu2Version, std::uint32_t{entry.Dfu2Version()}, cDfu2VersionProperty);
    m_notifier.SetAndNotify(m_isDntUpdateable, entry.IsDntUpdateable(), cIsDntUpdateableProperty);
    m_notifier.SetAndNotify(m_isDfuUpdateable, entry.IsDfuUpdateable(), cIsDfuUpdateableProperty);
    m_notifier.SetAndNotify(m_isDfu2Updateable, entry.IsDfu2Updateable(), cIsDfu2UpdateableProperty);

    const Common::Endpoint ep = entry.Endpoint();
    // The address of the first slot was seen again: the slots stay as they are.
    if (!m_unicastEp1.IsDifferentIp(ep))
    {
        return;
    }
    // The case of a device that lost its last address but stayed listed for an open panel, and is
    // now back.
    if (m_unicastEp1.Empty())
    {
        m_unicastEp1 = ep;
        m_notifier.NotifyChanged(cUnicastEp0Property);
        return;
    }
    if (m_unicastEp2.SetFrom(ep))
    {
        m_notifier.NotifyChanged(cUnicastEp1Property);
    }
}

bool Descriptor::PruneEp(const Common::Endpoint& lost)
{
    if (!m_unicastEp2.IsDifferentIp(lost))
    {
        m_unicastEp2.Clear();
        m_notifier.NotifyChanged(cUnicastEp1Property);
        return false;
    }
    if (!m_unicastEp1.IsDifferentIp(lost))
    {
        // With A and B in the slots, losing A leaves B in the first and nothing in the second;
        // both properties changed, so both are announced.
        if (!m_unicastEp2.Empty())
        {
            m_unicastEp1 = m_unicastEp2;
            m_unicastEp2.Clear();
            m_notifier.NotifyChanged(cUnicastEp0Property);
            m_notifier.NotifyChanged(cUnicastEp1Property);
            return false;
        }
        m_unicastEp1.Clear();
        return true;
    }
    return false;
}

int Descriptor::CompareTo(const Descriptor* other) const
{
    if (!other)
    {
        return 1; // an absent name orders first
    }
    // Compares bytes, so "Zeta" comes before "alpha"; two devices with the same name compare as
    // equal.
    const int order = m_friendlyName.compare(other->m_friendlyName);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace Vt::Discovery::ViewModels::Impl
