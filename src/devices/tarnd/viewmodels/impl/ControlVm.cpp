/*
 * Wires the shared Tarn panel to a TarnD by adding the model's command sender to the arguments
 * passed on.
 */
#include "devices/tarnd/viewmodels/impl/ControlVm.h"

#include "devices/tarnd/viewmodels/impl/TarnDDevice.h"

namespace Devices::TarnD::ViewModels::Impl
{

// device is copied because TarnDDevice(device) reads it in the same argument list; a model of
// another kind throws there.
ControlVm::ControlVm(std::shared_ptr<Vt::Device::Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<TarnCommon::Models::Impl::DeviceSettings> settings)
    : TarnCommon::ViewModels::Impl::ControlVm<Models::ICommandSender, ViewModels::IControlVm>(
          device, std::move(descriptor), std::move(presetsVm), std::move(settings),
          TarnDDevice(device)->CommandSender())
{
}

} // namespace Devices::TarnD::ViewModels::Impl
