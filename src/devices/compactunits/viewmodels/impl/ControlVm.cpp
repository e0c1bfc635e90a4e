/*
 * Joins the framework's panel view model to one unit. Temperature codes from the status receiver
 * become a formatted text and a property notification, while the display options view model works
 * over the same settings record that the base receives.
 */
#include "devices/compactunits/viewmodels/impl/ControlVm.h"

#include "vt/lib/Conversions.h"
#include "vt/lib/NotNull.h"

namespace Devices::CompactUnits::ViewModels::Impl
{

namespace
{

std::shared_ptr<Models::Impl::Device> Checked(std::shared_ptr<Models::Impl::Device> device)
{
    Vt::Lib::NotNull(device, "device");
    return device;
}

} // namespace

// The base is initialised before the members, so settings is copied into the base first and moved
// into the display options after that. Checked takes its own copy of device, which leaves the
// parameter usable in the body.
ControlVm::ControlVm(std::shared_ptr<Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<Models::Impl::DeviceSettings> settings)
    : Vt::Device::ViewModels::Impl::ControlVm(Checked(device), std::move(descriptor), std::move(presetsVm),
                                              settings),
      m_displayOptionsVm(std::make_shared<Impl::DisplayOptionsVm>(std::move(settings)))
{
    // The device outlives this subscription: the base holds it until this view model goes.
    m_temperatureSubscription = device->DeviceState().StatusReceiver().OnTemperature().Subscribe(
        [this](std::int32_t code) { OnTemperature(code); });
}

void ControlVm::OnTemperature(std::int32_t code)
{
    // A fixed decimal point, whatever the machine's locale.
    SetAndNotify(m_temperature, "Temperature: " + Vt::Lib::Conversions::ToCelsiusString(code),
                 cTemperatureProperty);
}

} // namespace Devices::CompactUnits::ViewModels::Impl
