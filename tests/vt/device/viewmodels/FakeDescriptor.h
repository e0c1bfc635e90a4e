/*
 * Puts settable public fields behind the getters of the two descriptor interfaces, so a test
 * prepares an entry by assigning to them. Assigning a field tells nobody; UpdateMulticastEp,
 * SetSelected, Rename and MoveEp0 go through SetAndNotify with the property's name, which is what
 * listeners react to. The product row gets its firmware and protocol limits at construction and
 * answers the rest with constants. By default the two fit together: firmware 0x1000 meets the
 * minimum of 0x1000, and protocol 1 is within the maximum of 2.
 */
#pragma once
// A discovered device's entry as the shell's discovery list would hold it, settable by the
// test, and a product row with chosen limits.
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/Notifier.h"

namespace ViewModelTests
{

class FakeProduct final : public Vt::Products::IProductInfo
{
public:
    // The two limits an entry is judged by. They cannot change later, so a test that needs others
    // assigns a new product to the descriptor.
    FakeProduct(std::uint32_t minFirmware, std::uint32_t maxProtocol)
        : m_minFirmware(minFirmware), m_maxProtocol(maxProtocol)
    {
    }
    std::uint32_t ProductId() const override { return 174; }
    // The string getters return references, so the texts are kept as members. A literal returned
    // here would become a temporary that is gone before the caller reads it.
    const std::string& ProductName() const override { return m_name; }
    Vt::Products::HipType HipType() const override { return Vt::Products::HipType::Bhip; }
    std::uint32_t MinFirmwareVersion() const override { return m_minFirmware; }
    std::uint32_t MaxProtocolVersion() const override { return m_maxProtocol; }
    std::uint32_t PresetVersion() const override { return 1; }
    std::uint32_t FlashBase() const override { return 0; }
    std::uint32_t MaxProgramSize() const override { return 0; }
    std::uint32_t DntVersion() const override { return 0; }
    const std::string& DntPath() const override { return m_empty; }
    std::uint32_t DfuVersion() const override { return 0; }
    const std::string& DfuPath() const override { return m_empty; }
    std::uint32_t Dfu2Version() const override { return 0; }
    const std::string& Dfu2Path() const override { return m_empty; }

private:
    std::uint32_t m_minFirmware;
    std::uint32_t m_maxProtocol;
    std::string m_name = "TARNA";
    std::string m_empty;
};

// One object serves both interfaces, so a change made through one is seen through the other.
class FakeDescriptor final : public Vt::Lib::Notifier,
                             public Vt::Device::ViewModels::IDeviceDescriptorVm,
                             public Vt::Device::ViewModels::IDeviceDescriptor
{
public:
    using Endpoint = Vt::Common::Endpoint;

    std::uint64_t DanteId() const override { return 0x1122334455667788ull; }
    std::shared_ptr<const Vt::Products::IProductInfo> ProductInfo() const override { return product; }
    std::string FriendlyName() const override { return friendlyName; }
    std::string HostName() const override { return "stage-left"; }
    std::uint32_t VariantId() const override { return 0; }
    std::uint8_t ProtocolVersion() const override { return protocolVersion; }
    std::uint16_t DntVersion() const override { return 0; }
    std::uint16_t DfuVersion() const override { return dfuVersion; }
    std::uint16_t Dfu2Version() const override { return 0; }
    Endpoint UnicastEp0() const override { return ep0; }
    Endpoint UnicastEp1() const override { return ep1; }
    Endpoint MulticastEp() const override { return multicastEp; }
    bool IsDntUpdateable() const override { return false; }
    bool IsDfuUpdateable() const override { return false; }
    bool IsDfu2Updateable() const override { return false; }
    bool IsFake() const override { return false; }
    bool IsDetected() const override { return true; }
    bool IsSelected() const override { return isSelected; }

    void UpdateMulticastEp(Endpoint endpoint) override { SetAndNotify(multicastEp, endpoint, "MulticastEp"); }
    // Select and Deselect both end here, so a listener hears of "IsSelected" whichever way the
    // selection changes.
    void SetSelected(bool selected) override { SetAndNotify(isSelected, selected, "IsSelected"); }
    bool IsProtected() const override { return false; }
    // Ignores the value, and IsProtected stays false whatever is set.
    void SetIsProtected(bool) override {}
    void Select() override { SetSelected(true); }
    void Deselect() override { SetSelected(false); }

    // Changes the name as a discovery update would, with an event. Tests that want a different
    // name from the start can assign friendlyName directly.
    void Rename(std::string name) { SetAndNotify(friendlyName, std::move(name), "FriendlyName"); }
    void MoveEp0(Endpoint ep) { SetAndNotify(ep0, ep, "UnicastEp0"); }

    std::shared_ptr<const Vt::Products::IProductInfo> product = std::make_shared<FakeProduct>(0x1000, 2);
    std::string friendlyName = "Stage Left";
    std::uint8_t protocolVersion = 1;
    // Exactly the minimum of the default product above, so lowering it by one is enough to make
    // the entry too old.
    std::uint16_t dfuVersion = 0x1000;
    // The end points are left at their default until a test assigns them or calls MoveEp0 or
    // UpdateMulticastEp.
    Endpoint ep0;
    Endpoint ep1;
    Endpoint multicastEp;
    // Starts selected, as for an entry whose panel is open, so that a deselection is a visible
    // change.
    bool isSelected = true;
};

} // namespace ViewModelTests
