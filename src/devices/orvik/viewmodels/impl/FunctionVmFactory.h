#pragma once
// Makes the function pages of an Orvik: the framework's shared pages over the device, and a new
// view model of each Orvik page each time it is asked (a page's Create...Vm joins here). The
// navigator and the display options outlive the pages.
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/viewmodels/buttonlinks/impl/FunctionVm.h"
#include "devices/orvik/viewmodels/buttonmodes/impl/FunctionVm.h"
#include "devices/orvik/viewmodels/mixer/impl/FunctionVm.h"
#include "devices/orvik/viewmodels/operation/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

#include <memory>

namespace Devices::Orvik::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator);

    const std::shared_ptr<Models::Impl::Device>& OrvikDevice() const { return m_device; }

    std::shared_ptr<Operation::Impl::FunctionVm>
    CreateOperatingVm(SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm);
    // The "Audio Mixer" page.
    std::shared_ptr<Mixer::Impl::FunctionVm>
    CreateMixerVm(SolvaneCommon::ViewModels::IDisplayOptions& displayOptions);

    std::shared_ptr<ButtonModes::Impl::FunctionVm> CreateButtonModesVm();

    std::shared_ptr<ButtonLinks::Impl::FunctionVm> CreateButtonLinksVm();

private:
    std::shared_ptr<Models::Impl::Device> m_device;
};

} // namespace Devices::Orvik::ViewModels::Impl
