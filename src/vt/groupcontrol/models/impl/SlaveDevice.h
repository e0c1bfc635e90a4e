#pragma once
// One slave of the group control page: a bare device model (no settings, no password, no wish
// for exclusive access) whose connection events become the slave's state on the UI thread, and
// which takes a preset, all parts, and keeps whether it arrived. The slave owns its device
// model; it stops it when it goes, so a pending apply always ends (as failed) first.
#include "vt/device/models/IDevice.h"
#include "vt/device/viewmodels/impl/UiGuard.h"
#include "vt/groupcontrol/models/ISlaveDevice.h"
#include "vt/lib/Event.h"
#include "vt/lib/Handler.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Vt::GroupControl::Models::Impl
{

class SlaveDevice final : public ISlaveDevice
{
public:
    explicit SlaveDevice(std::shared_ptr<Vt::Device::Models::IDevice> device);
    ~SlaveDevice() override;
    SlaveDevice(const SlaveDevice&) = delete;
    SlaveDevice& operator=(const SlaveDevice&) = delete;

    std::uint64_t DanteId() const override;
    SlaveDeviceState DeviceState() const override { return m_deviceState; }
    SlaveUpdateState UpdateState() const override { return m_updateState; }
    // The product of the slave's device; 0 when its identity names none.
    std::uint32_t ProductId() const;

    // Called after every change of the state, and after every setting of the update state.
    void SetOnDeviceStateChanged(Vt::Lib::Handler<> handler) { m_onDeviceStateChanged = std::move(handler); }
    void SetOnUpdateStateChanged(Vt::Lib::Handler<> handler) { m_onUpdateStateChanged = std::move(handler); }

    // Shows Alive, follows the device model's events and starts it.
    void Start();
    // Stops the device model (a pending apply ends as failed), then shows None.
    void Stop();
    bool IsStarted() const { return m_isStarted; }
    void OnPoll(std::uint32_t now);

    // Applies every part of the preset; the result also becomes the update state. An error of
    // the device model's apply ends the task and sets no update state.
    Vt::Lib::Task<bool> ApplyPresetSet(std::shared_ptr<Vt::Device::Models::IPreset> preset);

    void SetUpdateState(bool success);
    void ClearUpdateState();
    void SetDeviceState(SlaveDeviceState state);
    // The state mapped from the device model's connection state.
    void UpdateConnectionState();
    // The device model's events, on the UI thread.
    void OnDeviceEvent(Vt::Device::Models::DeviceEvents events);

private:
    void StoreUpdateState(SlaveUpdateState state);

    std::shared_ptr<Vt::Device::Models::IDevice> m_device;
    Vt::Lib::Handler<> m_onDeviceStateChanged;
    Vt::Lib::Handler<> m_onUpdateStateChanged;
    SlaveDeviceState m_deviceState = SlaveDeviceState::None;
    SlaveUpdateState m_updateState = SlaveUpdateState::None;
    bool m_isStarted = false;
    Vt::Lib::Subscription m_deviceEvents;
    // Events raised on a network thread reach the slave only while it lives.
    Vt::Device::ViewModels::Impl::UiGuard m_ui;
};

} // namespace Vt::GroupControl::Models::Impl
