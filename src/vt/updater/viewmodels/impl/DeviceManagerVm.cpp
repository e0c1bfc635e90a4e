/*
 * Keeps the chosen devices in three lists that change together: updater devices, their view
 * models, and view descriptors holding raw pointers to those view models. Add and Remove edit the
 * lists only while disconnected; Connect, OnPoll and Disconnect then walk the device list.
 */
#include "vt/updater/viewmodels/impl/DeviceManagerVm.h"

#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/updater/viewmodels/IViewModelFactory.h"
#include "vt/updater/viewmodels/ViewType.h"

#include <algorithm>
#include <stdexcept>

namespace Vt::Updater::ViewModels::Impl
{

namespace
{

// A null descriptor throws too, since dynamic_cast of a null pointer yields null. Add and Remove
// call this first, so a bad descriptor throws even while connected.
Vt::Device::ViewModels::IDeviceDescriptor& Entry(const IDeviceManagerVm::DescriptorPtr& descriptor)
{
    auto* entry = dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(descriptor.get());
    if (!entry)
        throw std::invalid_argument("descriptor");
    return *entry;
}

} // namespace

DeviceManagerVm::DeviceManagerVm(IViewModelFactory& viewModelFactory, Models::IDeviceFactory& deviceFactory)
    : m_viewModelFactory(viewModelFactory), m_deviceFactory(deviceFactory)
{
}

DeviceManagerVm::~DeviceManagerVm()
{
    // A page that goes while connected leaves no device running.
    Disconnect();
}

void DeviceManagerVm::Add(const DescriptorPtr& descriptor)
{
    Vt::Device::ViewModels::IDeviceDescriptor& entry = Entry(descriptor);
    if (m_connected || descriptor->IsSelected())
        return;
    entry.SetSelected(true);
    auto identity = std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
        descriptor->DanteId(), descriptor->FriendlyName(), descriptor->ProductInfo(),
        descriptor->UnicastEp0(), descriptor->UnicastEp1(), descriptor->IsFake());
    auto device = m_deviceFactory.CreateDevice(std::move(identity));
    if (!device)
    {
        // Takes the mark back, so a device that could not be created can be chosen again.
        entry.SetSelected(false);
        return;
    }
    auto deviceVm = m_viewModelFactory.CreateDeviceVm(descriptor, device);
    m_devices.push_back(std::move(device));
    // The raw pointer is taken before the next line moves deviceVm, which would leave it null; the
    // move does not change the object's address.
    m_viewDescriptors.push_back({static_cast<std::int32_t>(ViewType::Device), deviceVm.get()});
    m_deviceVms.push_back(std::move(deviceVm));
}

void DeviceManagerVm::Remove(const DescriptorPtr& descriptor)
{
    Vt::Device::ViewModels::IDeviceDescriptor& entry = Entry(descriptor);
    if (m_connected)
        return;
    entry.Deselect();
    const std::uint64_t danteId = descriptor->DanteId();
    std::erase_if(m_devices,
                  [danteId](const auto& device) { return device->DeviceIdentity().DanteId() == danteId; });
    // Walks backwards so an erase only shifts entries already visited: with three entries and a
    // match at 1, old entry 2 moves to 1 and the walk goes on to 0. An empty list runs no pass.
    for (std::size_t i = m_deviceVms.size(); i-- > 0;)
    {
        if (m_deviceVms[i]->Descriptor() == descriptor)
        {
            m_viewDescriptors.erase(m_viewDescriptors.begin() + static_cast<std::ptrdiff_t>(i));
            m_deviceVms.erase(m_deviceVms.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool DeviceManagerVm::Connect()
{
    if (!m_connected)
    {
        // With no devices this stays false, and Connect reports failure. A call while already
        // connected returns true without starting the devices again.
        m_connected = !m_devices.empty();
        for (const auto& device : m_devices)
            device->Start();
    }
    return m_connected;
}

void DeviceManagerVm::Disconnect()
{
    if (!m_connected)
        return;
    for (const auto& device : m_devices)
        device->Stop();
    m_connected = false;
}

void DeviceManagerVm::OnPoll(std::uint32_t now)
{
    if (!m_connected)
        return;
    for (const auto& device : m_devices)
        device->OnPoll(now);
}

} // namespace Vt::Updater::ViewModels::Impl
