/*
 * Hands each Orvik page the device, the navigator held by the framework's factory and, for the
 * operating and mixer pages, the display options passed in by the caller. The factory keeps no
 * pointer to a page it made, so the page's lifetime is up to the caller.
 */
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

std::shared_ptr<Mixer::Impl::FunctionVm>
FunctionVmFactory::CreateMixerVm(SolvaneCommon::ViewModels::IDisplayOptions& displayOptions)
{
    // Unlike the two button pages, this one gets the device by reference and holds no share in it,
    // so it must be gone before the device is.
    return std::make_shared<Mixer::Impl::FunctionVm>(*m_device, displayOptions, Navigator());
}

std::shared_ptr<ButtonModes::Impl::FunctionVm> FunctionVmFactory::CreateButtonModesVm()
{
    return std::make_shared<ButtonModes::Impl::FunctionVm>(m_device, Navigator());
}

std::shared_ptr<ButtonLinks::Impl::FunctionVm> FunctionVmFactory::CreateButtonLinksVm()
{
    return std::make_shared<ButtonLinks::Impl::FunctionVm>(m_device, Navigator());
}

} // namespace Devices::Orvik::ViewModels::Impl
