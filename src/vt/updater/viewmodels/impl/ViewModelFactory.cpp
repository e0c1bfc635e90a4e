/*
 * Makes a new DeviceVm on each call and keeps no reference to it, so the callers' shared pointers
 * decide its lifetime.
 */
#include "vt/updater/viewmodels/impl/ViewModelFactory.h"

#include "vt/updater/viewmodels/impl/DeviceVm.h"

namespace Vt::Updater::ViewModels::Impl
{

std::shared_ptr<IDeviceVm>
ViewModelFactory::CreateDeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                                 std::shared_ptr<Models::IDevice> device)
{
    return std::make_shared<DeviceVm>(std::move(descriptor), std::move(device));
}

} // namespace Vt::Updater::ViewModels::Impl
