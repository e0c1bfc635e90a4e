#pragma once
// The control view model of an Orvik panel: the framework's, with the display options over the
// device's settings record, and an options box.
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/IControlVm.h"
#include "devices/orvik/viewmodels/impl/DisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

#include <memory>

namespace Devices::Orvik::ViewModels::Impl
{

class ControlVm final : public Vt::Device::ViewModels::Impl::ControlVm, public virtual ViewModels::IControlVm
{
public:
    // The settings are restored already; presetsVm may be null.
    ControlVm(std::shared_ptr<Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<Models::Impl::DeviceSettings> settings);
    ~ControlVm() override;

    Impl::DisplayOptionsVm& DisplayOptionsVm() override { return *m_displayOptionsVm; }
    const std::shared_ptr<Models::Impl::Device>& OrvikDevice() const { return m_device; }

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    std::unique_ptr<Impl::DisplayOptionsVm> m_displayOptionsVm;
};

} // namespace Devices::Orvik::ViewModels::Impl
