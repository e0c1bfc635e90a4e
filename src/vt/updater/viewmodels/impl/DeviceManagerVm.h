#pragma once
// The chosen devices of the maintenance page: choosing one makes its updater device (not
// started) and its view model; unchoosing disposes both. Connect starts them all, Disconnect
// stops them; while connected the choice is fixed and the page's poll reaches every device.
#include "vt/updater/models/IDeviceFactory.h"
#include "vt/updater/viewmodels/IDeviceManagerVm.h"
#include "vt/updater/viewmodels/IDeviceVm.h"

#include <memory>
#include <vector>

namespace Vt::Updater::ViewModels
{
class IViewModelFactory;
}

namespace Vt::Updater::ViewModels::Impl
{

class DeviceManagerVm final : public IDeviceManagerVm
{
public:
    // Both outlive the view model.
    DeviceManagerVm(IViewModelFactory& viewModelFactory, Models::IDeviceFactory& deviceFactory);
    ~DeviceManagerVm() override;
    DeviceManagerVm(const DeviceManagerVm&) = delete;
    DeviceManagerVm& operator=(const DeviceManagerVm&) = delete;

    const std::vector<Vt::Common::ViewModels::ViewDescriptor>& ViewDescriptors() const override
    {
        return m_viewDescriptors;
    }
    const std::vector<std::shared_ptr<Models::IDevice>>& Devices() const override { return m_devices; }
    bool IsEmpty() const override { return m_devices.empty(); }
    void Add(const DescriptorPtr& descriptor) override;
    void Remove(const DescriptorPtr& descriptor) override;
    bool Connect() override;
    void Disconnect() override;
    void OnPoll(std::uint32_t now) override;

    bool IsConnected() const { return m_connected; }

private:
    IViewModelFactory& m_viewModelFactory;
    Models::IDeviceFactory& m_deviceFactory;
    bool m_connected = false;
    std::vector<Vt::Common::ViewModels::ViewDescriptor> m_viewDescriptors;
    // What the descriptors point at, in the same order.
    std::vector<std::shared_ptr<IDeviceVm>> m_deviceVms;
    std::vector<std::shared_ptr<Models::IDevice>> m_devices;
};

} // namespace Vt::Updater::ViewModels::Impl
