#pragma once
// One discovered device as the rest of the system sees it: names, product, versions, its
// unicast end points on the two networks (UnicastEp0 the first address it was seen at,
// UnicastEp1 its other one), its multicast end point and the selection the open panels use.
// Every change is announced with the property's name. UI thread only.
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/discovery/IDiscoveryInfo.h"
#include "vt/lib/OwnedNotifier.h"

#include <memory>
#include <string>

namespace Vt::Discovery::ViewModels::Impl
{

class Descriptor final : public Device::ViewModels::IDeviceDescriptorVm,
                         public Device::ViewModels::IDeviceDescriptor
{
public:
    Descriptor(const IDiscoveryInfo& entry, std::shared_ptr<const Products::IProductInfo> productInfo);

    Lib::PropertyChangedEvent& PropertyChanged() const override { return m_notifier.PropertyChanged(); }

    std::uint64_t DanteId() const override { return m_danteId; }
    std::shared_ptr<const Products::IProductInfo> ProductInfo() const override { return m_productInfo; }
    std::string FriendlyName() const override { return m_friendlyName; }
    std::string HostName() const override { return m_hostName; }
    std::uint32_t VariantId() const override { return m_variantId; }
    std::uint8_t ProtocolVersion() const override { return static_cast<std::uint8_t>(m_protocolVersion); }
    std::uint16_t DntVersion() const override { return static_cast<std::uint16_t>(m_dntVersion); }
    std::uint16_t DfuVersion() const override { return static_cast<std::uint16_t>(m_dfuVersion); }
    std::uint16_t Dfu2Version() const override { return static_cast<std::uint16_t>(m_dfu2Version); }
    Common::Endpoint UnicastEp0() const override { return m_unicastEp1; }
    Common::Endpoint UnicastEp1() const override { return m_unicastEp2; }
    Common::Endpoint MulticastEp() const override { return m_multicastEp; }
    bool IsDntUpdateable() const override { return m_isDntUpdateable; }
    bool IsDfuUpdateable() const override { return m_isDfuUpdateable; }
    bool IsDfu2Updateable() const override { return m_isDfu2Updateable; }
    bool IsFake() const override { return m_isFake; }
    // Seen on at least one network.
    bool IsDetected() const override { return !m_unicastEp1.Empty() || !m_unicastEp2.Empty(); }
    bool IsSelected() const override { return m_isSelected; }

    void UpdateMulticastEp(Common::Endpoint endpoint) override;
    // Without a change event: the device manager marks a device it starts opening.
    void SetSelected(bool selected) override { m_isSelected = selected; }
    bool IsProtected() const override { return m_isProtected; }
    void SetIsProtected(bool isProtected) override { m_isProtected = isProtected; }
    void Select() override;
    void Deselect() override;

    std::uint32_t ProductId() const;

    // Takes the entry's names, versions and flags (each announced when it changed), then merges
    // its end point into the two networks' end points.
    void UpdateFrom(const IDiscoveryInfo& entry);
    // Drops the lost end point's address; true when the device has no address left.
    bool PruneEp(const Common::Endpoint& lost);

    // Ordinal order of the friendly names: the order of the device list.
    int CompareTo(const Descriptor* other) const;

private:
    mutable Lib::OwnedNotifier m_notifier{this};
    const std::uint64_t m_danteId;
    const std::shared_ptr<const Products::IProductInfo> m_productInfo;
    const bool m_isFake;
    const std::string m_hostName;
    bool m_isSelected = false;
    bool m_isProtected = false;
    std::string m_friendlyName;
    std::uint32_t m_variantId;
    std::uint32_t m_protocolVersion;
    Common::Endpoint m_unicastEp1;
    Common::Endpoint m_unicastEp2;
    Common::Endpoint m_multicastEp;
    std::uint32_t m_dntVersion;
    std::uint32_t m_dfuVersion;
    std::uint32_t m_dfu2Version;
    bool m_isDntUpdateable;
    bool m_isDfuUpdateable;
    bool m_isDfu2Updateable;
};

} // namespace Vt::Discovery::ViewModels::Impl
