/*
 * Builds the legacy model in two steps, so that the device info is made once and then serves both
 * the state and the base.
 */
#include "devices/tarnd/models/impl/legacy/Device.h"

#include "devices/tarnd/models/impl/Device.h"

namespace Devices::TarnD::Models::Impl::Legacy
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(Impl::Device::MakeInfo(std::move(identity), true), std::move(hub))
{
}

// info is copied, not moved, because *info is read in the same argument list, whose evaluation
// order is unspecified.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::make_unique<Impl::CommandSender>(),
               std::make_unique<Legacy::DeviceState>(std::make_unique<Legacy::StatusReceiver>(), *info), info,
               std::move(hub))
{
}

} // namespace Devices::TarnD::Models::Impl::Legacy
