#pragma once
// The control view model of a TarnD's panel: the framework's, with the master-channel switch
// over the command sender and the device's display options over its settings record. The
// overlay offers the options box.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarncommon/viewmodels/impl/DisplayOptionsVm.h"
#include "devices/tarnd/models/IDevice.h"
#include "devices/tarnd/viewmodels/IControlVm.h"
#include "vt/device/models/impl/Device.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

namespace Devices::TarnD::ViewModels::Impl
{

class ControlVm : public Vt::Device::ViewModels::Impl::ControlVm, public virtual ViewModels::IControlVm
{
public:
    // device is a TarnD model of either firmware; the settings are restored already;
    // presetsVm may be null.
    ControlVm(std::shared_ptr<Vt::Device::Models::Impl::Device> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<TarnCommon::Models::Impl::DeviceSettings> settings);

    // Channel 1 (and pair 1) lead all while true; switching sends nothing.
    bool IsMasterCh1() const override { return m_commandSender.MasterChannel() != -1; }
    void SetIsMasterCh1(bool isMaster) override { m_commandSender.SetMasterChannel(isMaster ? 0 : -1); }

    TarnCommon::ViewModels::Impl::DisplayOptionsVm& DeviceOptionsVm() override { return *m_deviceOptionsVm; }

private:
    Models::ICommandSender& m_commandSender;
    std::shared_ptr<TarnCommon::ViewModels::Impl::DisplayOptionsVm> m_deviceOptionsVm;
};

} // namespace Devices::TarnD::ViewModels::Impl
