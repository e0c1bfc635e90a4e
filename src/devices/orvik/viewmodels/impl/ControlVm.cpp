/*
 * Builds the Orvik panel's control view model over the framework's, sharing one settings record
 * between the framework's part and the display options.
 */
#include "devices/orvik/viewmodels/impl/ControlVm.h"

namespace Devices::Orvik::ViewModels::Impl
{

// The base is given copies of device and settings, so both are still usable when the members move
// them.
ControlVm::ControlVm(std::shared_ptr<Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<Models::Impl::DeviceSettings> settings)
    : Vt::Device::ViewModels::Impl::ControlVm(device, std::move(descriptor), std::move(presetsVm), settings),
      m_device(std::move(device)),
      m_displayOptionsVm(std::make_unique<Impl::DisplayOptionsVm>(std::move(settings)))
{
    Panel().SetHasOptions(true);
}

ControlVm::~ControlVm() = default;

} // namespace Devices::Orvik::ViewModels::Impl
