#include "devices/orvik/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::Orvik::ViewModels::Impl
{

FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, 0, navigator), m_device(std::move(device))
{
}

} // namespace Devices::Orvik::ViewModels::Impl
