/*
 * Creates the TarnE's operation page and audio settings box over one shared device, and gives the
 * framework's factory the view id under which the box is placed.
 */
#include "devices/tarne/viewmodels/impl/FunctionVmFactory.h"

#include "devices/tarne/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnE::ViewModels::Impl
{

// The base is built first and gets a copy of the device; only then is the pointer moved into
// m_device.
FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, ViewType::AudioSettings, navigator),
      m_device(std::move(device))
{
}

std::shared_ptr<Operation::Impl::FunctionVm>
FunctionVmFactory::CreateOperatingVm(TarnCommon::ViewModels::IDisplayOptions& displayOptions)
{
    return std::make_shared<Operation::Impl::FunctionVm>(m_device, Navigator(), displayOptions);
}

std::shared_ptr<AudioSettingsVm> FunctionVmFactory::CreateAudioSettingsBoxVm()
{
    return std::make_shared<AudioSettingsVm>(m_device);
}

} // namespace Devices::TarnE::ViewModels::Impl
