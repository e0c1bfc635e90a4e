#pragma once
// One chosen device of the maintenance page over its updater device. Every event of the device
// is handled on the UI thread (a Connection event comes from the receive thread); a progress
// report is shown and then answered with the next block (ContinueUpdating), which paces the
// transfer. Work still queued when the view model goes is dropped.
#include "vt/lib/Notifier.h"
#include "vt/updater/models/IDevice.h"
#include "vt/updater/viewmodels/IDeviceVm.h"

#include <memory>

namespace Vt::Updater::ViewModels::Impl
{

class DeviceVm final : public Vt::Lib::Notifier, public IDeviceVm
{
public:
    DeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
             std::shared_ptr<Models::IDevice> device);
    ~DeviceVm() override;
    DeviceVm(const DeviceVm&) = delete;
    DeviceVm& operator=(const DeviceVm&) = delete;

    const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& Descriptor() const override
    {
        return m_descriptor;
    }
    void SetPassword(std::string_view password) override;
    bool IsAlive() const override { return m_isAlive; }
    ViewModels::UpdatingState UpdatingState() const override { return m_updatingState; }
    std::uint32_t ProgressPercent() const override { return m_progressPercent; }
    const std::string& FailureReason() const override { return m_failureReason; }
    bool IsRetrying() const override { return m_isRetrying; }
    void OnViewLoaded() override;

    const std::shared_ptr<Models::IDevice>& Device() const { return m_device; }

private:
    void OnDeviceEvent(Vt::Device::Models::DeviceEvents events);
    void OnStateChanged(Models::DeviceUpdateState state);
    void OnProgressPercent(std::uint32_t percent);
    // The state from the connection while the update is idle.
    void SetIdleState();
    void SetUpdatingState(ViewModels::UpdatingState state);

    std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> m_descriptor;
    std::shared_ptr<Models::IDevice> m_device;
    bool m_isAlive = false;
    ViewModels::UpdatingState m_updatingState = ViewModels::UpdatingState::Disconnected;
    std::uint32_t m_progressPercent = 0;
    std::string m_failureReason;
    bool m_isRetrying = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    Vt::Lib::Subscription m_deviceEvents;
    Vt::Lib::Subscription m_stateChanges;
    Vt::Lib::Subscription m_progress;
    Vt::Lib::Subscription m_retrying;
};

} // namespace Vt::Updater::ViewModels::Impl
