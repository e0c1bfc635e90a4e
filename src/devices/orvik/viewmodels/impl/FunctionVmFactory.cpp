#include "devices/orvik/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::Orvik::ViewModels::Impl
{

FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, 0, navigator), m_device(std::move(device))
{
}

std::shared_ptr<Operation::Impl::FunctionVm>
FunctionVmFactory::CreateOperatingVm(SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm)
{
    return std::make_shared<Operation::Impl::FunctionVm>(m_device, Navigator(), displayOptionsVm);
}

} // namespace Devices::Orvik::ViewModels::Impl
