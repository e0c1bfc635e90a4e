#pragma once
// The device list pane's view model, and the devices page's way to discovery and to the device
// manager. The list, its filter and the entries belong to the discovery view model, which other
// pages share; the selector remembers this page's filter choice for the whole run and puts it
// back whenever its view is shown.
#include "vt/devicescontrol/viewmodels/IDeviceSelector.h"
#include "vt/devicescontrol/viewmodels/IDeviceSelectorVm.h"
#include "vt/devicescontrol/viewmodels/impl/DeviceManagerVm.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/lib/Notifier.h"
#include "vt/products/IProductManager.h"

#include <cstddef>
#include <string>

namespace Vt::DevicesControl::ViewModels::Impl
{

class DeviceSelectorVm final : public Vt::Lib::Notifier, public IDeviceSelectorVm, public IDeviceSelector
{
public:
    // All three outlive the selector.
    DeviceSelectorVm(Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                     Vt::Products::IProductManager& productManager, DeviceManagerVm& deviceManager);

    // "No devices found", "1 device", "{0} devices".
    static std::string CountText(std::size_t count);

    bool IsPaneOpen() const override { return m_isPaneOpen; }
    void SetIsPaneOpen(bool isOpen) override;
    std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> Products() const override;
    Vt::Discovery::ViewModels::DeviceFiltering DeviceFiltering() const override;
    void SetDeviceFiltering(Vt::Discovery::ViewModels::DeviceFiltering filtering) override;
    const std::string& NameFilter() const override;
    void SetNameFilter(const std::string& text) override;
    std::uint32_t TypeFilter() const override;
    void SetTypeFilter(std::uint32_t productId) override;
    const Vt::Lib::IReadOnlyObservableCollection<DescriptorPtr>& FilteredDevices() const override;
    void OnViewLoaded() override;
    void OnViewUnloaded() override {}
    void RefreshDiscovery() override;
    Vt::Lib::Task<> OpenDevice(DescriptorPtr descriptor) override;
    void CloseSelected() override;
    Vt::Lib::Task<> CloseAllDevices() override;
    const std::string& Notice() const override { return m_notice; }

    void Activate() override;
    // Stops discovery, closes every device, then disposes the device manager.
    Vt::Lib::Task<> Deactivate() override;
    // Discovery's refresh (it acts on every fifth), then the poll of every open device.
    Vt::Lib::Task<> Refresh(std::uint32_t now) override;

    // The page's remembered choice (for the life of the process).
    static Vt::Discovery::ViewModels::DeviceFiltering RememberedFiltering() { return s_deviceFiltering; }
    static std::uint32_t RememberedTypeFilter() { return s_typeFilter; }
    static void ForgetForTesting();

private:
    // The variant that compares and announces "TypeFilter".
    void PutTypeFilter(std::uint32_t productId);

    Vt::Discovery::ViewModels::IDiscoveryVm& m_discoveryVm;
    Vt::Products::IProductManager& m_productManager;
    DeviceManagerVm& m_deviceManager;
    bool m_isPaneOpen = false;
    std::string m_notice;

    static Vt::Discovery::ViewModels::DeviceFiltering s_deviceFiltering;
    static std::uint32_t s_typeFilter;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
