#pragma once
// The control view model of a Halvek station's panel: the framework's, with the temperature
// text the dashboard shows and the display options over the device's settings.
#include "devices/halvekfamily/models/impl/Device.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/IControlVm.h"
#include "devices/halvekfamily/viewmodels/impl/DisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

#include <memory>

namespace Devices::HalvekFamily::ViewModels::Impl
{

class ControlVm : public Vt::Device::ViewModels::Impl::ControlVm, public virtual ViewModels::IControlVm
{
public:
    // The settings are restored already; presetsVm may be null.
    ControlVm(std::shared_ptr<Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<Models::Impl::DeviceSettings> settings);

    const std::string& Temperature() const override { return m_temperature; }
    Impl::DisplayOptionsVm& DisplayOptionsVm() override { return *m_displayOptionsVm; }
    Models::Impl::Device& HalvekDevice() const { return *m_device; }

    // UI thread: raw is the status's temperature byte (half degrees above 44 °C).
    void OnTemperature(std::int32_t raw);

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    std::string m_temperature;
    std::unique_ptr<Impl::DisplayOptionsVm> m_displayOptionsVm;
    Vt::Lib::Subscription m_temperatureSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Impl
