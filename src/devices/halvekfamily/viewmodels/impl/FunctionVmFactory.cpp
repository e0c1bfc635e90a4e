/*
 * Builds a new page view model at each call, all over the one device the factory holds, so pages
 * made at different times work on the same states.
 */
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::HalvekFamily::ViewModels::Impl
{

// device is copied for the base before the move into m_device. The display options are kept by
// reference only, so their owner must keep them alive while the factory can still make pages.
FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                                     IDisplayOptionsVm& displayOptionsVm,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, 0, navigator), m_device(std::move(device)),
      m_displayOptionsVm(displayOptionsVm)
{
}

std::shared_ptr<Operation::Impl::FunctionVm> FunctionVmFactory::CreateOperatingVm()
{
    return std::make_shared<Operation::Impl::FunctionVm>(m_device, m_displayOptionsVm, Navigator());
}

std::shared_ptr<RoleSettings::Impl::FunctionVm> FunctionVmFactory::CreateRoleSettingsVm()
{
    return std::make_shared<RoleSettings::Impl::FunctionVm>(m_device, Navigator());
}

std::shared_ptr<DeviceSettings::Impl::FunctionVm> FunctionVmFactory::CreateDeviceSettingsVm()
{
    return std::make_shared<DeviceSettings::Impl::FunctionVm>(m_device, Navigator());
}

} // namespace Devices::HalvekFamily::ViewModels::Impl
