/*
 * Builds a new page on each call and keeps no reference to it; the pages share the factory's
 * device and navigator.
 */
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

#include "vt/device/viewmodels/audiosettings/impl/FunctionVm.h"
#include "vt/device/viewmodels/dantechannels/FunctionVm.h"

namespace Vt::Device::ViewModels::Impl
{

FunctionVmFactory::FunctionVmFactory(std::shared_ptr<Models::IDevice> device,
                                     std::int32_t deviceSpecificAudioViewId,
                                     Vt::Common::ViewModels::INavigator& navigator)
    : m_device(std::move(device)), m_deviceSpecificAudioViewId(deviceSpecificAudioViewId),
      m_navigator(navigator)
{
}

std::shared_ptr<DanteChannels::IFunctionEx> FunctionVmFactory::CreateDanteChannelsVm()
{
    return std::make_shared<DanteChannels::FunctionVm>(m_device, m_navigator);
}

std::shared_ptr<AudioSettings::IFunctionEx> FunctionVmFactory::CreateAudioSettingsVm()
{
    // Only this page takes the module's view id. The navigator is passed by reference, so it must
    // outlive the page, while the device is handed over as a shared pointer.
    return std::make_shared<AudioSettings::Impl::FunctionVm>(m_device, m_navigator,
                                                             m_deviceSpecificAudioViewId);
}

} // namespace Vt::Device::ViewModels::Impl
