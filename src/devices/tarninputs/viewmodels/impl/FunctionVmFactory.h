#pragma once
// Makes the function pages of an input unit: the framework's shared pages and the operation
// page. The navigator outlives the pages.
#include "devices/tarninputs/models/impl/Device.h"
#include "devices/tarninputs/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::TarnInputs::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator);

    std::shared_ptr<Operation::Impl::FunctionVm>
    CreateOperatingVm(TarnCommon::ViewModels::IDisplayOptions& options);

private:
    std::shared_ptr<Models::Impl::Device> m_device;
};

} // namespace Devices::TarnInputs::ViewModels::Impl
