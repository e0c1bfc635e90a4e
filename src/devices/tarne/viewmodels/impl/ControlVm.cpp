/*
 * Builds the Tarn panel's view model over the TarnE's own command sender and follows the
 * transmitter's lock from construction on, with no view load needed.
 */
#include "devices/tarne/viewmodels/impl/ControlVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::TarnE::ViewModels::Impl
{

// The device is copied, not moved, into the base, because the null check beside it and the
// subscription in the body still use it.
ControlVm::ControlVm(std::shared_ptr<Models::Impl::Device> device,
                     std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<Vt::Device::ViewModels::IPresetsVm> presetsVm,
                     std::shared_ptr<TarnCommon::Models::Impl::DeviceSettings> settings)
    : TarnCommon::ViewModels::Impl::ControlVm<Models::ICommandSender, ViewModels::IControlVm>(
          device, std::move(descriptor), std::move(presetsVm), std::move(settings),
          Vt::Lib::NotNull(device, "device").CommandSender())
{
    m_txLockSubscription = device->DeviceState().StatusReceiver().OnTxLock().Subscribe(
        [this](bool locked) { SetAndNotify(m_isTxClockLocked, locked, cIsTxClockLockedProperty); });
}

} // namespace Devices::TarnE::ViewModels::Impl
