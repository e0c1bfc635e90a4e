#pragma once
// Makes the function pages of a TarnD: the framework's shared pages and the operation page.
// The navigator outlives the pages.
#include "devices/tarnd/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/models/impl/Device.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::TarnD::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    // device is a TarnD model of either firmware.
    FunctionVmFactory(std::shared_ptr<Vt::Device::Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator);

    std::shared_ptr<Operation::Impl::FunctionVm>
    CreateOperatingVm(TarnCommon::ViewModels::IDisplayOptions& displayOptions);

private:
    std::shared_ptr<Models::IDevice> m_device;
};

} // namespace Devices::TarnD::ViewModels::Impl
