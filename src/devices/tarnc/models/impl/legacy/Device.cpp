/*
 * Builds the old-firmware device from TarnC's usual status layout, passing in its own status
 * receiver.
 */
#include "devices/tarnc/models/impl/legacy/Device.h"

#include "devices/tarnc/DeviceDefs.h"
#include "devices/tarnc/models/impl/legacy/StatusReceiver.h"

namespace Devices::TarnC::Models::Impl::Legacy
{

// The receiver is constructed with the same DeviceDefs::Layout, so device and receiver agree on
// every offset.
Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : TarnInputs::Models::Impl::Device(std::move(identity), DeviceDefs::Layout,
                                       std::make_unique<Legacy::StatusReceiver>(), true, std::move(hub))
{
}

} // namespace Devices::TarnC::Models::Impl::Legacy
