/*
 * Turns each raw temperature from the status receiver into display text and announces it, and
 * gives the display options the same settings object that the framework base works on.
 */
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"

#include "vt/lib/Conversions.h"
#include "vt/lib/NotNull.h"

namespace Devices::HalvekFamily::ViewModels::Impl
{

// The base gets copies of device and settings because both are moved into members afterwards.
ControlVm::ControlVm(std::shared_ptr<Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<Models::Impl::DeviceSettings> settings)
    : Vt::Device::ViewModels::Impl::ControlVm(device, std::move(descriptor), std::move(presetsVm), settings),
      m_device(std::move(device)),
      m_displayOptionsVm(std::make_unique<Impl::DisplayOptionsVm>(std::move(settings)))
{
    // The handler captures this; as the last member declared, the subscription is destroyed before
    // the text the handler writes.
    m_temperatureSubscription = m_device->DeviceState().StatusReceiver().OnTemperature().Subscribe(
        [this](std::int32_t raw) { OnTemperature(raw); });
}

void ControlVm::OnTemperature(std::int32_t raw)
{
    // The foundation's text: one decimal and a point, whatever the locale.
    m_temperature = "Temperature: " + Vt::Lib::Conversions::ToCelsiusString(raw);
    // Comes after the assignment, so a listener that reads Temperature() at once gets the new
    // text.
    NotifyChanged(cTemperatureProperty);
}

} // namespace Devices::HalvekFamily::ViewModels::Impl
