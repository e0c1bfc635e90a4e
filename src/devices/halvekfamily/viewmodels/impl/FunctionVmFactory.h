#pragma once
// Makes the function pages of a Halvek station: the framework's shared pages (no
// device-specific audio settings view) over the device, and the module's own pages with the
// display options. The navigator outlives the pages.
#include "devices/halvekfamily/models/impl/Device.h"
#include "devices/halvekfamily/viewmodels/IDisplayOptionsVm.h"
#include "devices/halvekfamily/viewmodels/devicesettings/impl/FunctionVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/FunctionVm.h"
#include "devices/halvekfamily/viewmodels/rolesettings/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

#include <memory>

namespace Devices::HalvekFamily::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device, IDisplayOptionsVm& displayOptionsVm,
                      Vt::Common::ViewModels::INavigator& navigator);

    const std::shared_ptr<Models::Impl::Device>& HalvekDevice() const { return m_device; }
    IDisplayOptionsVm& DisplayOptionsVm() const { return m_displayOptionsVm; }

    std::shared_ptr<Operation::Impl::FunctionVm> CreateOperatingVm();
    std::shared_ptr<RoleSettings::Impl::FunctionVm> CreateRoleSettingsVm();
    // The HalvekMx's page.
    std::shared_ptr<DeviceSettings::Impl::FunctionVm> CreateDeviceSettingsVm();

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    IDisplayOptionsVm& m_displayOptionsVm;
};

} // namespace Devices::HalvekFamily::ViewModels::Impl
