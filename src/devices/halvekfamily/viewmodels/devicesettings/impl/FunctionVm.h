#pragma once
// The device settings page over the system state. It does not follow the state: a change the
// device reports shows the next time the page is chosen. UI thread only.
#include "devices/halvekfamily/models/IDevice.h"
#include "devices/halvekfamily/viewmodels/devicesettings/IFunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>

namespace Devices::HalvekFamily::ViewModels::DeviceSettings::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual DeviceSettings::IFunctionVm
{
public:
    // The navigator outlives the page.
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    bool IsUsbEtherEnabled() const override;
    void SetIsUsbEtherEnabled(bool enabled) override;

private:
    std::shared_ptr<Models::IDevice> m_device;
    Models::ISystemState& m_model;
};

} // namespace Devices::HalvekFamily::ViewModels::DeviceSettings::Impl
