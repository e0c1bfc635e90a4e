#pragma once
// A discovered device's entry in memory, standing in for the discovery list's descriptor: the
// framework reads its values and follows its property changes, and closes the device through
// Deselect. Header-only: include it from a test that links the device framework.
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/Notifier.h"

#include <memory>
#include <string>

namespace TestSupport
{

class FakeDeviceDescriptor : public Vt::Lib::Notifier,
                             public Vt::Device::ViewModels::IDeviceDescriptorVm,
                             public Vt::Device::ViewModels::IDeviceDescriptor
{
public:
    FakeDeviceDescriptor() = default;
    // An entry as the devices page lists it: a demonstration device, not selected, its name as
    // its host name.
    FakeDeviceDescriptor(std::uint64_t danteId, std::string name, std::uint32_t productId = 174)
        : m_danteId(danteId), m_friendlyName(name), m_hostName(std::move(name)), m_dfuVersion(0),
          m_isFake(true), m_isSelected(false), m_productId(productId)
    {
    }

    std::uint64_t DanteId() const override { return m_danteId; }
    std::shared_ptr<const Vt::Products::IProductInfo> ProductInfo() const override { return m_productInfo; }
    std::string FriendlyName() const override { return m_friendlyName; }
    std::string HostName() const override { return m_hostName; }
    std::uint32_t VariantId() const override { return m_variantId; }
    std::uint8_t ProtocolVersion() const override { return m_protocolVersion; }
    std::uint16_t DntVersion() const override { return m_dntVersion; }
    std::uint16_t DfuVersion() const override { return m_dfuVersion; }
    std::uint16_t Dfu2Version() const override { return 0; }
    Vt::Common::Endpoint UnicastEp0() const override { return m_unicastEp0; }
    Vt::Common::Endpoint UnicastEp1() const override { return m_unicastEp1; }
    Vt::Common::Endpoint MulticastEp() const override { return m_multicastEp; }
    bool IsDntUpdateable() const override { return false; }
    bool IsDfuUpdateable() const override { return false; }
    bool IsDfu2Updateable() const override { return false; }
    bool IsFake() const override { return m_isFake; }
    bool IsDetected() const override { return m_isDetected; }
    bool IsSelected() const override { return m_isSelected; }

    void UpdateMulticastEp(Vt::Common::Endpoint endpoint) override
    {
        SetAndNotify(m_multicastEp, endpoint, "MulticastEp");
    }
    // As discovery's own entry: the silent setters are the devices page's bookkeeping, only
    // Select and Deselect are announced.
    void SetSelected(bool selected) override { m_isSelected = selected; }
    bool IsProtected() const override { return m_isProtected; }
    void SetIsProtected(bool isProtected) override { m_isProtected = isProtected; }
    void Select() override { SetAndNotify(m_isSelected, true, "IsSelected"); }
    void Deselect() override { SetAndNotify(m_isSelected, false, "IsSelected"); }

    // The product the entry names, even without a product row.
    std::uint32_t ProductId() const { return m_productId; }

    // What discovery would change, announced by name.
    void SetFriendlyName(std::string name) { SetAndNotify(m_friendlyName, std::move(name), "FriendlyName"); }
    void SetUnicastEp0(Vt::Common::Endpoint ep) { SetAndNotify(m_unicastEp0, ep, "UnicastEp0"); }
    void SetUnicastEp1(Vt::Common::Endpoint ep) { SetAndNotify(m_unicastEp1, ep, "UnicastEp1"); }

    // Set up before the descriptor is handed out; nothing is announced.
    std::uint64_t m_danteId = 0x0011223344556677ull;
    std::shared_ptr<const Vt::Products::IProductInfo> m_productInfo;
    std::string m_friendlyName = "Sim Device";
    std::string m_hostName = "sim-device";
    std::uint32_t m_variantId = 0;
    std::uint8_t m_protocolVersion = 1;
    std::uint16_t m_dntVersion = 0;
    std::uint16_t m_dfuVersion = 0x1000;
    Vt::Common::Endpoint m_unicastEp0;
    Vt::Common::Endpoint m_unicastEp1;
    Vt::Common::Endpoint m_multicastEp;
    bool m_isFake = false;
    bool m_isDetected = true;
    bool m_isSelected = true;
    bool m_isProtected = false;
    std::uint32_t m_productId = 174;
};

} // namespace TestSupport
