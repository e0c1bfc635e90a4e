/*
 * Builds a new page on each call; the pages share one device and the navigator kept by the base.
 */
#include "devices/corlaspeakers/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::CorlaSpeakers::ViewModels::Impl
{

// The base is initialised first and gets a copy of device, so moving it into the member afterwards
// is sound. The reverse would hand the base an empty pointer.
FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, 0, navigator), m_device(std::move(device))
{
}

std::shared_ptr<Operation::Impl::FunctionVm> FunctionVmFactory::CreateOperatingVm()
{
    return std::make_shared<Operation::Impl::FunctionVm>(m_device, Navigator());
}

std::shared_ptr<SpeakerSettings::Impl::FunctionVm> FunctionVmFactory::CreateSpeakerSettingsVm()
{
    return std::make_shared<SpeakerSettings::Impl::FunctionVm>(m_device, Navigator());
}

} // namespace Devices::CorlaSpeakers::ViewModels::Impl
