#pragma once
// The control view model of a compact unit's panel: the framework's, with the unit's
// temperature text (followed for as long as the device lives) and its display options over the
// settings record.
#include "devices/compactunits/models/impl/Device.h"
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/compactunits/viewmodels/IControlVm.h"
#include "devices/compactunits/viewmodels/impl/DisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

#include <memory>

namespace Devices::CompactUnits::ViewModels::Impl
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
    Impl::DisplayOptionsVm& DisplayOptionsVm() override { return *m_displayOptionsVm; }

private:
    void OnTemperature(std::int32_t code);

    std::string m_temperature;
    std::shared_ptr<Impl::DisplayOptionsVm> m_displayOptionsVm;
    Vt::Lib::Subscription m_temperatureSubscription;
};

} // namespace Devices::CompactUnits::ViewModels::Impl
