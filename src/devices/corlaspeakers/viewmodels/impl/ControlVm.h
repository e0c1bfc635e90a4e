#pragma once
// The control view model of a speaker's panel: the framework's, plus the amplifier temperature
// text, which follows the status receiver from construction on.
#include "devices/corlaspeakers/models/impl/Device.h"
#include "devices/corlaspeakers/models/impl/DeviceSettings.h"
#include "devices/corlaspeakers/viewmodels/IControlVm.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

namespace Devices::CorlaSpeakers::ViewModels::Impl
{

class ControlVm : public Vt::Device::ViewModels::Impl::ControlVm, public virtual ViewModels::IControlVm
{
public:
    // The settings are restored already; presetsVm may be null.
    ControlVm(std::shared_ptr<Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<Models::Impl::DeviceSettings> settings);

    std::string Temperature() const override { return m_temperature; }

private:
    std::string m_temperature;
    Vt::Lib::Subscription m_temperatureSubscription;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Impl
