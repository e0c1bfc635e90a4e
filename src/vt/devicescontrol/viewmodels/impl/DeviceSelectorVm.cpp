/*
 * Joins the page to the discovery view model, which holds the list and its filters, and to the
 * device manager, which opens, polls and closes. Device and type filters set here are also stored
 * in statics, and OnViewLoaded writes those back into discovery. After Deactivate has finished the
 * device manager is disposed, so later opens and polls do nothing.
 */
#include "vt/devicescontrol/viewmodels/impl/DeviceSelectorVm.h"

#include "vt/device/viewmodels/IDeviceDescriptor.h"

#include <vector>

namespace Vt::DevicesControl::ViewModels::Impl
{

using Vt::Discovery::ViewModels::DeviceFiltering;

// Static, so a selector made for a later visit starts from the last choice. A type filter of 0
// means that none has been chosen yet.
DeviceFiltering DeviceSelectorVm::s_deviceFiltering = DeviceFiltering::All;
std::uint32_t DeviceSelectorVm::s_typeFilter = 0;

DeviceSelectorVm::DeviceSelectorVm(Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                   Vt::Products::IProductManager& productManager,
                                   DeviceManagerVm& deviceManager)
    : m_discoveryVm(discoveryVm), m_productManager(productManager), m_deviceManager(deviceManager)
{
    // Takes the first product as the default. With no products the value stays 0, and the next
    // selector tries again.
    if (s_typeFilter == 0)
    {
        const auto products = m_productManager.ProductInfos();
        if (!products.empty())
            s_typeFilter = products.front()->ProductId();
    }
}

std::string DeviceSelectorVm::CountText(std::size_t count)
{
    if (count == 0)
        return "No devices found";
    if (count == 1)
        return "1 device";
    return std::to_string(count) + " devices";
}

void DeviceSelectorVm::ForgetForTesting()
{
    s_deviceFiltering = DeviceFiltering::All;
    s_typeFilter = 0;
}

void DeviceSelectorVm::SetIsPaneOpen(bool isOpen)
{
    SetAndNotify(m_isPaneOpen, isOpen, cIsPaneOpenProperty);
}

std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> DeviceSelectorVm::Products() const
{
    return m_productManager.ProductInfos();
}

DeviceFiltering DeviceSelectorVm::DeviceFiltering() const
{
    return m_discoveryVm.DeviceFiltering();
}

void DeviceSelectorVm::SetDeviceFiltering(Vt::Discovery::ViewModels::DeviceFiltering filtering)
{
    // Compared with discovery's current filter, not the remembered one: if this page remembers All
    // and another page left something else, All is still put back and announced.
    if (m_discoveryVm.DeviceFiltering() == filtering)
        return;
    s_deviceFiltering = filtering;
    m_discoveryVm.SetDeviceFiltering(filtering);
    NotifyChanged(cDeviceFilteringProperty);
}

const std::string& DeviceSelectorVm::NameFilter() const
{
    return m_discoveryVm.NameFilter();
}

void DeviceSelectorVm::SetNameFilter(const std::string& text)
{
    // The name text is not remembered here; it lives in discovery alone.
    m_discoveryVm.SetNameFilter(text);
}

std::uint32_t DeviceSelectorVm::TypeFilter() const
{
    return m_discoveryVm.TypeFilter();
}

void DeviceSelectorVm::SetTypeFilter(std::uint32_t productId)
{
    // Passes the value on even when it is unchanged, and raises nothing itself, unlike
    // PutTypeFilter.
    s_typeFilter = productId;
    m_discoveryVm.SetTypeFilter(productId);
}

void DeviceSelectorVm::PutTypeFilter(std::uint32_t productId)
{
    if (m_discoveryVm.TypeFilter() == productId)
        return;
    s_typeFilter = productId;
    m_discoveryVm.SetTypeFilter(productId);
    NotifyChanged(cTypeFilterProperty);
}

const Vt::Lib::IReadOnlyObservableCollection<IDeviceSelectorVm::DescriptorPtr>&
DeviceSelectorVm::FilteredDevices() const
{
    return m_discoveryVm.FilteredDevices();
}

void DeviceSelectorVm::OnViewLoaded()
{
    // Whatever another page left in the shared list gives way to this page's choice.
    SetDeviceFiltering(s_deviceFiltering);
    PutTypeFilter(s_typeFilter);
}

void DeviceSelectorVm::RefreshDiscovery()
{
    m_discoveryVm.ManualRefresh();
}

Vt::Lib::Task<> DeviceSelectorVm::OpenDevice(DescriptorPtr descriptor)
{
    co_await m_deviceManager.OpenDevice(descriptor);
    // Read after the await, when the outcome is known. A successful open has emptied the text, so
    // the old notice goes; a device that was already open leaves the text as it was.
    SetAndNotify(m_notice, m_deviceManager.LastOpenFailure(), cNoticeProperty);
}

// Reaches only the descriptors in FilteredDevices; an open device outside that list stays open.
// Each Deselect closes its device through the manager's watch.
void DeviceSelectorVm::CloseSelected()
{
    // A copy: deselecting changes the list.
    const std::vector<DescriptorPtr> listed = m_discoveryVm.FilteredDevices().Items();
    for (const DescriptorPtr& descriptor : listed)
    {
        if (!descriptor || !descriptor->IsSelected())
            continue;
        if (auto* entry = dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(descriptor.get()))
            entry->Deselect();
    }
}

Vt::Lib::Task<> DeviceSelectorVm::CloseAllDevices()
{
    return m_deviceManager.CloseAllDevices();
}

void DeviceSelectorVm::Activate()
{
    m_discoveryVm.Activate();
}

Vt::Lib::Task<> DeviceSelectorVm::Deactivate()
{
    // The order matters: CloseAllDevices returns at once on a disposed manager, so disposing
    // earlier would leave the devices open until its destructor.
    m_discoveryVm.Deactivate();
    co_await m_deviceManager.CloseAllDevices();
    m_deviceManager.Dispose();
}

Vt::Lib::Task<> DeviceSelectorVm::Refresh(std::uint32_t now)
{
    // Runs at once on each call, even when the device poll must wait behind an opening still in
    // progress.
    m_discoveryVm.Refresh(now);
    return m_deviceManager.Refresh(now);
}

} // namespace Vt::DevicesControl::ViewModels::Impl
