/*
 * Stores the name and alive state, calling the empty-by-default hooks only when a value really
 * changed, so derived pages need not compare.
 */
#include "vt/device/viewmodels/impl/FunctionVm.h"

namespace Vt::Device::ViewModels::Impl
{

FunctionVm::FunctionVm(const Models::DeviceInfo& deviceInfo, Vt::Common::ViewModels::INavigator& navigator)
    : m_navigator(navigator), m_deviceInfo(deviceInfo)
{
}

void FunctionVm::SetDeviceName(std::string name)
{
    // The property is announced before the hook runs, so observers are notified ahead of the
    // derived page's reaction.
    if (SetAndNotify(m_deviceName, std::move(name), cDeviceNameProperty))
        OnDeviceNameChanged();
}

void FunctionVm::SetIsAlive(bool isAlive)
{
    if (SetAndNotify(m_isAlive, isAlive, cIsAliveProperty))
        OnAliveChanged(isAlive);
}

void FunctionVm::OnAliveChanged(bool)
{
}

void FunctionVm::OnDeviceNameChanged()
{
}

} // namespace Vt::Device::ViewModels::Impl
