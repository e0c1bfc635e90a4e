#include "devices/tarnd/viewmodels/impl/ControlVm.h"

#include "devices/tarnd/viewmodels/impl/TarnDDevice.h"

namespace Devices::TarnD::ViewModels::Impl
{

ControlVm::ControlVm(std::shared_ptr<Vt::Device::Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<TarnCommon::Models::Impl::DeviceSettings> settings)
    : Vt::Device::ViewModels::Impl::ControlVm(device, std::move(descriptor), std::move(presetsVm), settings),
      m_commandSender(TarnDDevice(device)->CommandSender()),
      m_deviceOptionsVm(std::make_shared<TarnCommon::ViewModels::Impl::DisplayOptionsVm>(std::move(settings)))
{
    Panel().SetHasOptions(true);
}

} // namespace Devices::TarnD::ViewModels::Impl
