/*
 * Keeps the device under its TarnD interface beside the framework's factory, so the operation page
 * gets the typed model.
 */
#include "devices/tarnd/viewmodels/impl/FunctionVmFactory.h"

#include "devices/tarnd/viewmodels/impl/TarnDDevice.h"

namespace Devices::TarnD::ViewModels::Impl
{

// The base gets a copy of device, since m_device is initialised from it afterwards.
FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Vt::Device::Models::Impl::Device> device,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, 0, navigator), m_device(TarnDDevice(device))
{
}

std::shared_ptr<Operation::Impl::FunctionVm>
FunctionVmFactory::CreateOperatingVm(TarnCommon::ViewModels::IDisplayOptions& displayOptions)
{
    // Each call makes a new page over the same m_device.
    return std::make_shared<Operation::Impl::FunctionVm>(m_device, Navigator(), displayOptions);
}

} // namespace Devices::TarnD::ViewModels::Impl
