#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::HalvekFamily::ViewModels::Impl
{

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

} // namespace Devices::HalvekFamily::ViewModels::Impl
