#pragma once
// The control view model of an input unit's panel: the Tarn panel's over the input unit's command
// sender.
#include "devices/tarncommon/viewmodels/impl/ControlVm.h"
#include "devices/tarninputs/models/impl/Device.h"
#include "devices/tarninputs/viewmodels/IControlVm.h"

namespace Devices::TarnInputs::ViewModels::Impl
{

class ControlVm
    : public TarnCommon::ViewModels::Impl::ControlVm<Models::ICommandSender, ViewModels::IControlVm>
{
public:
    // The settings are restored already; presetsVm may be null.
    ControlVm(std::shared_ptr<Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<TarnCommon::Models::Impl::DeviceSettings> settings);
};

} // namespace Devices::TarnInputs::ViewModels::Impl
