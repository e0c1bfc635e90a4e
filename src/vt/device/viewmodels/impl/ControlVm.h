#pragma once
// The view model behind one open device's panel. It owns the device model, follows the
// device's connection, alive, status and unit state, keeps the overlay (ControlPanelVm) in step
// with access and firmware compatibility, and passes the device name and alive state on to the
// function page shown. Device modules derive their control view model from it.
#include "vt/device/models/IBasicSettings.h"
#include "vt/device/models/IDevice.h"
#include "vt/device/viewmodels/IControlEx.h"
#include "vt/device/viewmodels/IDeviceControl.h"
#include "vt/device/viewmodels/impl/ControlPanelVm.h"
#include "vt/device/viewmodels/impl/UiGuard.h"
#include "vt/lib/Notifier.h"

#include <functional>
#include <memory>

namespace Vt::Device::ViewModels::Impl
{

class ControlVm : public Vt::Lib::Notifier, public virtual IControlEx, public virtual IDeviceControl
{
public:
    // Makes the overlay's view model; a module whose overlay handles targets of its own passes
    // one that makes its own ControlPanelVm.
    using PanelMaker = std::function<std::unique_ptr<Impl::ControlPanelVm>(IControlVm&, IPresetsVm*)>;

    // The settings are restored already; their password and access wish go to the device at
    // once. presetsVm may be null (a device without presets).
    ControlVm(std::shared_ptr<Models::IDevice> device, std::shared_ptr<IDeviceDescriptorVm> descriptor,
              std::shared_ptr<IPresetsVm> presetsVm, std::shared_ptr<Models::IBasicSettings> settings,
              PanelMaker makePanel = nullptr);
    // Stops the device.
    ~ControlVm() override;
    ControlVm(const ControlVm&) = delete;
    ControlVm& operator=(const ControlVm&) = delete;

    // IControlVm
    const IDeviceDescriptorVm& Descriptor() const override { return *m_descriptor; }
    bool IsAlive() const override { return m_isAlive; }
    bool Identify() const override { return m_identify; }
    std::array<bool, 2> PsuState() const override { return m_psuState; }
    std::array<bool, 2> PoeState() const override { return m_poeState; }
    std::array<bool, 2> LinkState() const override { return m_linkState; }
    std::int32_t SampleRate() const override { return m_sampleRate; }
    bool SupportsPresets() const override { return true; }
    bool DesiredExclusiveAccess() const override;
    void SetDesiredExclusiveAccess(bool exclusive) override;
    void SetPassword(std::string_view password) override;
    bool IsAccessGranted() const override { return m_isAccessGranted; }
    std::int32_t FunctionViewId() override;
    void SetFunctionViewId(std::int32_t viewId) override;
    IControlPanelVm& Navigator() override { return *m_controlPanelVm; }
    void StartDevice() override;
    void CloseDevice() override;
    void SendNewPassword(std::string_view password) override;

    // IControl
    void SetFunction(std::shared_ptr<IFunction> function) override;
    IControlPanelVm& ControlPanelVm() override { return *m_controlPanelVm; }

    // IDeviceControl
    std::shared_ptr<Models::IPreset> GetPreset(const std::string& name) override;
    bool IsStateRead() const override;
    void Close() override;
    // Polls the device and passes a change of its alive state on to the page.
    void OnPoll(std::uint32_t now) override;

    const std::shared_ptr<IFunction>& Function() const { return m_function; }
    Impl::ControlPanelVm& Panel() const { return *m_controlPanelVm; }
    const std::shared_ptr<Models::IDevice>& Device() const { return m_device; }
    const std::shared_ptr<IPresetsVm>& PresetsVm() const { return m_presetsVm; }
    Models::IBasicSettings& Settings() const { return *m_settings; }

protected:
    // On the UI thread.
    virtual void OnDeviceEvent(Models::DeviceEvents events);
    virtual void OnUnitStateChanged(const Models::UnitStateArgs& args);
    virtual void OnStatus(const Models::StatusArgs& args);

private:
    void OnDescriptorChanged(std::string_view name);
    void SetEntry(std::array<bool, 2>& states, std::int32_t index, bool value, std::string_view name);

    std::shared_ptr<Models::IDevice> m_device;
    std::shared_ptr<IDeviceDescriptorVm> m_descriptor;
    std::shared_ptr<Models::IBasicSettings> m_settings;
    std::shared_ptr<IPresetsVm> m_presetsVm;
    std::unique_ptr<Impl::ControlPanelVm> m_controlPanelVm;
    std::shared_ptr<IFunction> m_function;
    std::int32_t m_functionViewId = ToViewId(ViewType::OperatingFunction);
    bool m_isAlive = true;
    bool m_identify = false;
    std::array<bool, 2> m_psuState{};
    std::array<bool, 2> m_poeState{};
    std::array<bool, 2> m_linkState{};
    std::int32_t m_sampleRate = 0;
    bool m_isAccessGranted = true;
    UiGuard m_ui;
    Vt::Lib::Subscription m_deviceSubscription;
    Vt::Lib::Subscription m_statusSubscription;
    Vt::Lib::Subscription m_unitSubscription;
    Vt::Lib::Subscription m_descriptorSubscription;
};

} // namespace Vt::Device::ViewModels::Impl
