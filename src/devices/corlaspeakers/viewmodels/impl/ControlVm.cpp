/*
 * Turns each raw temperature from the status receiver into display text and tells the view to read
 * it again.
 */
#include "devices/corlaspeakers/viewmodels/impl/ControlVm.h"

#include "vt/lib/Conversions.h"
#include "vt/lib/NotNull.h"

namespace Devices::CorlaSpeakers::ViewModels::Impl
{

// The comma expression checks device before the base constructor runs, then passes a copy. It is
// not moved like the others because the body still needs it.
ControlVm::ControlVm(std::shared_ptr<Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<Models::Impl::DeviceSettings> settings)
    : Vt::Device::ViewModels::Impl::ControlVm((Vt::Lib::NotNull(device, "device"), device),
                                              std::move(descriptor), std::move(presetsVm),
                                              std::move(settings))
{
    // Raised on the UI thread.
    m_temperatureSubscription = device->DeviceState().StatusReceiver().OnTemperature().Subscribe(
        [this](std::int32_t raw)
        {
            // Stored before the notification so that a listener reads the new text: raw 20 is 20 x
            // 0.5 + 44.0, "54.0°C".
            m_temperature = "Temperature: " + Vt::Lib::Conversions::ToCelsiusString(raw);
            NotifyChanged(cTemperatureProperty);
        });
}

} // namespace Devices::CorlaSpeakers::ViewModels::Impl
