/*
 * Builds TarnC's device by giving the shared input-unit device TarnC's status layout: 8 channels
 * in a 20-byte block.
 */
#include "devices/tarnc/models/impl/Device.h"

#include "devices/tarnc/DeviceDefs.h"

namespace Devices::TarnC::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : TarnInputs::Models::Impl::Device(std::move(identity), DeviceDefs::Layout, std::move(hub))
{
}

} // namespace Devices::TarnC::Models::Impl
