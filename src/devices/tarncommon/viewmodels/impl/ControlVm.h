#pragma once
// The control view model of a Tarn panel: the framework's, with the master-channel switch over
// the model's command sender and the device's display options over its settings record. The
// overlay offers the options box. TInterface is the model's own control view-model interface.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarncommon/viewmodels/impl/DisplayOptionsVm.h"
#include "vt/device/viewmodels/impl/ControlVm.h"

#include <memory>
#include <utility>

namespace Devices::TarnCommon::ViewModels::Impl
{

template <typename TSender, typename TInterface>
class ControlVm : public Vt::Device::ViewModels::Impl::ControlVm, public virtual TInterface
{
public:
    // The settings are restored already; presetsVm may be null; commandSender is the device's.
    ControlVm(std::shared_ptr<Vt::Device::Models::IDevice> device,
              std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
              std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
              std::shared_ptr<Models::Impl::DeviceSettings> settings, TSender& commandSender)
        : Vt::Device::ViewModels::Impl::ControlVm(std::move(device), std::move(descriptor),
                                                  std::move(presetsVm), settings),
          m_commandSender(commandSender),
          m_deviceOptionsVm(std::make_shared<DisplayOptionsVm>(std::move(settings)))
    {
        Panel().SetHasOptions(true);
    }

    // Channel 1 (number 0) leads all while true; switching sends nothing.
    bool IsMasterCh1() const override { return m_commandSender.MasterChannel() != -1; }
    void SetIsMasterCh1(bool isMaster) override { m_commandSender.SetMasterChannel(isMaster ? 0 : -1); }

    DisplayOptionsVm& DeviceOptionsVm() override { return *m_deviceOptionsVm; }

private:
    TSender& m_commandSender;
    std::shared_ptr<DisplayOptionsVm> m_deviceOptionsVm;
};

} // namespace Devices::TarnCommon::ViewModels::Impl
