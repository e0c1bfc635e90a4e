#include "vt/groupcontrol/models/impl/SlaveDevice.h"

#include "vt/device/models/PresetRefusedError.h"
#include "vt/lib/NotNull.h"

namespace Vt::GroupControl::Models::Impl
{

using Vt::Device::Models::ConnectionState;
using Vt::Device::Models::DeviceEvents;

namespace
{

bool Has(DeviceEvents events, DeviceEvents flag)
{
    return (static_cast<std::uint32_t>(events) & static_cast<std::uint32_t>(flag)) != 0;
}

} // namespace

SlaveDevice::SlaveDevice(std::shared_ptr<Vt::Device::Models::IDevice> device) : m_device(std::move(device))
{
    Vt::Lib::NotNull(m_device, "device");
}

SlaveDevice::~SlaveDevice()
{
    // A pending apply ends here, while the slave is still whole.
    Stop();
    m_onDeviceStateChanged = nullptr;
    m_onUpdateStateChanged = nullptr;
    m_device.reset();
}

std::uint64_t SlaveDevice::DanteId() const
{
    return m_device->DeviceIdentity().DanteId();
}

std::uint32_t SlaveDevice::ProductId() const
{
    const auto product = m_device->DeviceIdentity().ProductInfo();
    return product ? product->ProductId() : 0;
}

void SlaveDevice::Start()
{
    if (m_isStarted)
        return;
    SetDeviceState(SlaveDeviceState::Alive);
    m_deviceEvents = m_device->OnDeviceEvent().Subscribe(
        [this, token = m_ui.GetToken()](DeviceEvents events)
        { Vt::Device::ViewModels::Impl::UiGuard::Invoke(token, [this, events] { OnDeviceEvent(events); }); });
    m_isStarted = true;
    m_device->Start();
}

void SlaveDevice::Stop()
{
    if (!m_isStarted)
        return;
    m_isStarted = false;
    m_device->Stop();
    m_deviceEvents.Unsubscribe();
    SetDeviceState(SlaveDeviceState::None);
}

void SlaveDevice::OnPoll(std::uint32_t now)
{
    m_device->OnPoll(now);
}

Vt::Lib::Task<bool> SlaveDevice::ApplyPresetSet(std::shared_ptr<Vt::Device::Models::IPreset> preset)
{
    Vt::Lib::NotNull(preset, "preset");
    // Every bit and no count: all parts of the preset. One made for another kind of the
    // product is refused before anything is sent: a failed update of this slave.
    bool applied = false;
    try
    {
        applied = co_await m_device->ApplyPreset(*preset, 0xFFFFFFFFu, 0);
    }
    catch (const Vt::Device::Models::PresetRefusedError&)
    {
    }
    SetUpdateState(applied);
    co_return applied;
}

void SlaveDevice::SetUpdateState(bool success)
{
    StoreUpdateState(success ? SlaveUpdateState::Ok : SlaveUpdateState::Failed);
}

void SlaveDevice::ClearUpdateState()
{
    StoreUpdateState(SlaveUpdateState::None);
}

void SlaveDevice::StoreUpdateState(SlaveUpdateState state)
{
    m_updateState = state;
    // Also when it keeps its value: a second run's result is news to the row.
    if (m_onUpdateStateChanged)
        m_onUpdateStateChanged();
}

void SlaveDevice::SetDeviceState(SlaveDeviceState state)
{
    if (m_deviceState == state)
        return;
    m_deviceState = state;
    if (m_onDeviceStateChanged)
        m_onDeviceStateChanged();
}

void SlaveDevice::UpdateConnectionState()
{
    switch (m_device->ConnectionState())
    {
    case ConnectionState::Disconnected:
        SetDeviceState(SlaveDeviceState::Disconnected);
        return;
    case ConnectionState::Locked:
        SetDeviceState(SlaveDeviceState::Locked);
        return;
    case ConnectionState::BadPassword:
        SetDeviceState(SlaveDeviceState::BadPassword);
        return;
    case ConnectionState::Connected:
        SetDeviceState(SlaveDeviceState::Connected);
        return;
    }
}

void SlaveDevice::OnDeviceEvent(DeviceEvents events)
{
    // An event still on its way when the slave stopped changes nothing.
    if (!m_isStarted)
        return;
    if (Has(events, DeviceEvents::Connection))
        UpdateConnectionState();
    if (Has(events, DeviceEvents::Alive))
    {
        if (!m_device->IsAlive())
            UpdateConnectionState();
        else if (m_device->ConnectionState() == ConnectionState::Connected)
            SetDeviceState(SlaveDeviceState::Alive);
    }
}

} // namespace Vt::GroupControl::Models::Impl
