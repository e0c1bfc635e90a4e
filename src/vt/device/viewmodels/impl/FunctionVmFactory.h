#pragma once
// Makes the audio settings and channel names pages of one device. Modules derive from it and
// add their own pages.
#include "vt/device/models/IDevice.h"
#include "vt/device/viewmodels/IFunctionVmFactory.h"

#include <memory>

namespace Vt::Device::ViewModels::Impl
{

class FunctionVmFactory : public virtual IFunctionVmFactory
{
public:
    // deviceSpecificAudioViewId: the module's own view placed into the audio settings page, or
    // 0. The navigator (the panel's control panel view model) outlives the pages.
    FunctionVmFactory(std::shared_ptr<Models::IDevice> device, std::int32_t deviceSpecificAudioViewId,
                      Vt::Common::ViewModels::INavigator& navigator);

    std::shared_ptr<DanteChannels::IFunctionEx> CreateDanteChannelsVm() override;
    std::shared_ptr<AudioSettings::IFunctionEx> CreateAudioSettingsVm() override;

protected:
    const std::shared_ptr<Models::IDevice>& Device() const { return m_device; }
    Vt::Common::ViewModels::INavigator& Navigator() const { return m_navigator; }

private:
    std::shared_ptr<Models::IDevice> m_device;
    std::int32_t m_deviceSpecificAudioViewId;
    Vt::Common::ViewModels::INavigator& m_navigator;
};

} // namespace Vt::Device::ViewModels::Impl
