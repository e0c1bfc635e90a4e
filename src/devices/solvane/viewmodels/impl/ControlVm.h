#pragma once
// The control view model of a Solvane panel: the framework's, with the display options over the
// device's settings record, and an options box.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/viewmodels/IControlVm.h"
#include "devices/solvanecommon/models/impl/DeviceSettings.h"
#include "devices/solvanecommon/viewmodels/impl/DisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::Impl
{

class ControlVm : public Vt::Device::ViewModels::Impl::ControlVm, public virtual ViewModels::IControlVm
{
public:
    // The settings are restored already; presetsVm may be null.
    ControlVm(std::shared_ptr<Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<SolvaneCommon::Models::Impl::DeviceSettings> settings);
    ~ControlVm() override;

    SolvaneCommon::ViewModels::Impl::DisplayOptionsVm& DisplayOptionsVm() override
    {
        return *m_displayOptionsVm;
    }
    const std::shared_ptr<Models::Impl::Device>& SolvaneDevice() const { return m_device; }

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    std::unique_ptr<SolvaneCommon::ViewModels::Impl::DisplayOptionsVm> m_displayOptionsVm;
};

} // namespace Devices::Solvane::ViewModels::Impl
