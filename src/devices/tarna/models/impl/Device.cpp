/*
 * Builds TarnA's device by giving the shared input-unit device TarnA's status layout: 2 channels
 * in a 12-byte block.
 */
#include "devices/tarna/models/impl/Device.h"

#include "devices/tarna/DeviceDefs.h"

namespace Devices::TarnA::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : TarnInputs::Models::Impl::Device(std::move(identity), DeviceDefs::Layout, std::move(hub))
{
}

} // namespace Devices::TarnA::Models::Impl
