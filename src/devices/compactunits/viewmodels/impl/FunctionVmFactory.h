#pragma once
// Makes the function pages of a compact unit: the framework's shared pages and the model's
// operation page (TFunctionVm, made over the device, the panel's navigator and the display
// options). The navigator outlives the pages.
#include "devices/compactunits/models/impl/Device.h"
#include "devices/compactunits/viewmodels/IDisplayOptionsEx.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

#include <memory>

namespace Devices::CompactUnits::ViewModels::Impl
{

template <typename TFunctionVm>
class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator)
        : Vt::Device::ViewModels::Impl::FunctionVmFactory(device, 0, navigator), m_device(std::move(device))
    {
    }

    // The display options outlive the page (the control view model holds them).
    std::shared_ptr<TFunctionVm> CreateOperatingVm(ViewModels::IDisplayOptionsEx& displayOptions)
    {
        return std::make_shared<TFunctionVm>(m_device, Navigator(), displayOptions);
    }

private:
    std::shared_ptr<Models::Impl::Device> m_device;
};

} // namespace Devices::CompactUnits::ViewModels::Impl
