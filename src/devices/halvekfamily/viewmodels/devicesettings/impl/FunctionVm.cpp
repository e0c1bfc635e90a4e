/*
 * Translates the page's USB-Ethernet switch to and from the system state's enable value, without a
 * copy of its own.
 */
#include "devices/halvekfamily/viewmodels/devicesettings/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::HalvekFamily::ViewModels::DeviceSettings::Impl
{

using Vt::Device::Types::EnableState;

// The base is built first, so the null check on device runs before it is moved. m_model is reached
// through m_device, which must stay declared ahead of it.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_model(m_device->DeviceState().SystemState())
{
}

FunctionVm::~FunctionVm() = default;

bool FunctionVm::IsUsbEtherEnabled() const
{
    return m_model.UsbEtherEnable() == EnableState::Enabled;
}

void FunctionVm::SetIsUsbEtherEnabled(bool enabled)
{
    m_model.SetUsbEtherEnable(enabled ? EnableState::Enabled : EnableState::Disabled);
}

} // namespace Devices::HalvekFamily::ViewModels::DeviceSettings::Impl
