#pragma once
// The control view model of a TarnE's panel: the Tarn panel's over the TarnE's command sender,
// with the AES3 transmitter's clock lock as the status receiver last announced it.
#include "devices/tarncommon/viewmodels/impl/ControlVm.h"
#include "devices/tarne/models/impl/Device.h"
#include "devices/tarne/viewmodels/IControlVm.h"

namespace Devices::TarnE::ViewModels::Impl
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

    bool IsTxClockLocked() const override { return m_isTxClockLocked; }

private:
    bool m_isTxClockLocked = false;
    // Lives as long as the device (which this view model owns).
    Vt::Lib::Subscription m_txLockSubscription;
};

} // namespace Devices::TarnE::ViewModels::Impl
