#pragma once
// The open devices of one visit of the devices page: opens them through the device factory,
// keeps their controllers in opening order (the panels the devices view shows), polls them and
// closes them. Opening, closing all and polling are serialised: each waits for the one before
// it, across its awaits. At most one controller per Dante id; each listed descriptor is
// selected and watched, and deselecting it closes its device.
#include "vt/common/viewmodels/IViewSourcesVm.h"
#include "vt/device/controllers/IDeviceFactory.h"
#include "vt/devicescontrol/viewmodels/IDeviceManager.h"
#include "vt/devicescontrol/viewmodels/impl/AsyncSemaphore.h"
#include "vt/lib/IAsyncRefreshable.h"
#include "vt/lib/ObservableCollection.h"

#include <memory>
#include <vector>

namespace Vt::DevicesControl::ViewModels::Impl
{

class DeviceManagerVm final : public IDeviceManager,
                              public Vt::Common::ViewModels::IViewSourcesVm,
                              public Vt::Lib::IAsyncRefreshable
{
public:
    // The factory outlives the device manager.
    explicit DeviceManagerVm(Vt::Device::Controllers::IDeviceFactory& controllerFactory);
    DeviceManagerVm(const DeviceManagerVm&) = delete;
    DeviceManagerVm& operator=(const DeviceManagerVm&) = delete;
    ~DeviceManagerVm() override;

    // A device already open is left as it is. A product without a module, or a device whose
    // opening fails (logged), is deselected again; opening never fails to its caller.
    Vt::Lib::Task<>
    OpenDevice(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor) override;
    Vt::Lib::Task<> CloseAllDevices() override;
    const std::string& LastOpenFailure() const override { return m_lastOpenFailure; }
    // Polls every open device, in opening order.
    Vt::Lib::Task<> Refresh(std::uint32_t now) override;
    // Afterwards every operation returns at once.
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

    const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<Vt::Common::Views::IViewSource>>&
    ViewSources() const override
    {
        return m_viewSources;
    }
    std::size_t OpenCount() const { return m_controllers.size(); }

private:
    struct Open
    {
        std::shared_ptr<Vt::Device::Controllers::IController> controller;
        Vt::Lib::Subscription watch;
    };

    // Lets the next waiting operation in when the operation holding the semaphore ends, also
    // by a failure.
    class Turn
    {
    public:
        explicit Turn(DeviceManagerVm& owner) : m_owner(&owner) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn()
        {
            if (!m_owner->m_disposed)
                m_owner->m_semaphore.Release();
        }

    private:
        DeviceManagerVm* m_owner;
    };

    void OnCloseDevice(const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& sender);
    void Close(std::size_t index);
    int IndexOf(std::uint64_t danteId) const;

    Vt::Device::Controllers::IDeviceFactory& m_controllerFactory;
    AsyncSemaphore m_semaphore;
    bool m_disposed = false;
    std::vector<Open> m_controllers;
    std::string m_lastOpenFailure;
    Vt::Lib::ObservableCollection<std::shared_ptr<Vt::Common::Views::IViewSource>> m_viewSources;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
