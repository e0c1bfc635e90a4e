#pragma once
// The control view model of a TarnD's panel: the Tarn panel's over the TarnD's command sender.
#include "devices/tarncommon/viewmodels/impl/ControlVm.h"
#include "devices/tarnd/models/IDevice.h"
#include "devices/tarnd/viewmodels/IControlVm.h"
#include "vt/device/models/impl/Device.h"

namespace Devices::TarnD::ViewModels::Impl
{

class ControlVm
    : public TarnCommon::ViewModels::Impl::ControlVm<Models::ICommandSender, ViewModels::IControlVm>
{
public:
    // device is a TarnD model of either firmware; the settings are restored already;
    // presetsVm may be null.
    ControlVm(std::shared_ptr<Vt::Device::Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<TarnCommon::Models::Impl::DeviceSettings> settings);
};

} // namespace Devices::TarnD::ViewModels::Impl
