#pragma once
// Makes the function pages of a Solvane: the framework's shared pages over the device, and a
// new operation or mixer page, with the display options, each time it is asked. The navigator and the
// display options outlive the pages.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/viewmodels/alerter/impl/FunctionVm.h"
#include "devices/solvane/viewmodels/buttonlinks/impl/FunctionVm.h"
#include "devices/solvane/viewmodels/buttonmodes/impl/FunctionVm.h"
#include "devices/solvane/viewmodels/dcinputs/impl/FunctionVm.h"
#include "devices/solvane/viewmodels/dcoutputs/impl/FunctionVm.h"
#include "devices/solvane/viewmodels/mixer/impl/FunctionVm.h"
#include "devices/solvane/viewmodels/operation/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

#include <memory>

namespace Devices::Solvane::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator);

    const std::shared_ptr<Models::Impl::Device>& SolvaneDevice() const { return m_device; }

    std::shared_ptr<Operation::Impl::FunctionVm>
    CreateOperatingVm(SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm);
    std::shared_ptr<Mixer::Impl::FunctionVm>
    CreateMixerVm(SolvaneCommon::ViewModels::IDisplayOptions& displayOptions);
    std::shared_ptr<ButtonModes::Impl::FunctionVm> CreateButtonModesVm();
    std::shared_ptr<ButtonLinks::Impl::FunctionVm> CreateButtonLinksVm();
    std::shared_ptr<DcInputs::Impl::FunctionVm> CreateDcInputsVm();
    std::shared_ptr<DcOutputs::Impl::FunctionVm> CreateDcOutputsVm();
    std::shared_ptr<Alerter::Impl::FunctionVm> CreateAlerterVm();

private:
    std::shared_ptr<Models::Impl::Device> m_device;
};

} // namespace Devices::Solvane::ViewModels::Impl
