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
    return m_productInfo ? m_productInfo->ProductId() : 0;
}

void Descriptor::UpdateMulticastEp(Common::Endpoint endpoint)
{
    if (m_multicastEp.SetFrom(endpoint))
    {
        m_notifier.NotifyChanged("MulticastEp");
    }
}

void Descriptor::Select()
{
    m_notifier.SetAndNotify(m_isSelected, true, "IsSelected");
}

void Descriptor::Deselect()
{
    m_notifier.SetAndNotify(m_isSelected, false, "IsSelected");
}

void Descriptor::UpdateFrom(const IDiscoveryInfo& entry)
{
    if (m_friendlyName != entry.FriendlyName())
    { // ordinal: a change of case is a change
        m_friendlyName = entry.FriendlyName();
        m_notifier.NotifyChanged("FriendlyName");
    }
    m_notifier.SetAndNotify(m_variantId, entry.VariantId(), "VariantId");
    m_notifier.SetAndNotify(m_protocolVersion, std::uint32_t{entry.ProtocolVersion()}, "ProtocolVersion");
    m_notifier.SetAndNotify(m_dntVersion, std::uint32_t{entry.DntVersion()}, "DntVersion");
    m_notifier.SetAndNotify(m_dfuVersion, std::uint32_t{entry.DfuVersion()}, "DfuVersion");
    m_notifier.SetAndNotify(m_dfu2Version, std::uint32_t{entry.Dfu2Version()}, "Dfu2Version");
    m_notifier.SetAndNotify(m_isDntUpdateable, entry.IsDntUpdateable(), "IsDntUpdateable");
    m_notifier.SetAndNotify(m_isDfuUpdateable, entry.IsDfuUpdateable(), "IsDfuUpdateable");
    m_notifier.SetAndNotify(m_isDfu2Updateable, entry.IsDfu2Updateable(), "IsDfu2Updateable");

    const Common::Endpoint ep = entry.Endpoint();
    if (!m_unicastEp1.IsDifferentIp(ep))
    {
        return;
    }
    if (m_unicastEp1.Empty())
    {
        m_unicastEp1 = ep;
        m_notifier.NotifyChanged("UnicastEp0");
        return;
    }
    if (m_unicastEp2.SetFrom(ep))
    {
        m_notifier.NotifyChanged("UnicastEp1");
    }
}

bool Descriptor::PruneEp(const Common::Endpoint& lost)
{
    if (!m_unicastEp2.IsDifferentIp(lost))
    {
        m_unicastEp2.Clear();
        m_notifier.NotifyChanged("UnicastEp1");
        return false;
    }
    if (!m_unicastEp1.IsDifferentIp(lost))
    {
        if (!m_unicastEp2.Empty())
        {
            m_unicastEp1 = m_unicastEp2;
            m_unicastEp2.Clear();
            m_notifier.NotifyChanged("UnicastEp0");
            m_notifier.NotifyChanged("UnicastEp1");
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
    const int order = m_friendlyName.compare(other->m_friendlyName);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace Vt::Discovery::ViewModels::Impl
