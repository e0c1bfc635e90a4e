#pragma once
// Makes the function pages of a TarnE: the framework's shared pages (whose audio settings page
// holds the TarnE's box, view 1002), the operation page and the box's view model. The navigator
// outlives the pages.
#include "devices/tarne/models/impl/Device.h"
#include "devices/tarne/viewmodels/impl/AudioSettingsVm.h"
#include "devices/tarne/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::TarnE::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator);

    std::shared_ptr<Operation::Impl::FunctionVm>
    CreateOperatingVm(TarnCommon::ViewModels::IDisplayOptions& displayOptions);
    // The view model of the TarnE's box in the audio settings page.
    std::shared_ptr<AudioSettingsVm> CreateAudioSettingsBoxVm();

private:
    std::shared_ptr<Models::Impl::Device> m_device;
};

} // namespace Devices::TarnE::ViewModels::Impl
