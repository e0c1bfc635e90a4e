/*
 * Builds TarnB's device by giving the shared input-unit device TarnB's status layout: 4 channels
 * in a 12-byte block.
 */
#include "devices/tarnb/models/impl/Device.h"

#include "devices/tarnb/DeviceDefs.h"

namespace Devices::TarnB::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : TarnInputs::Models::Impl::Device(std::move(identity), DeviceDefs::Layout, std::move(hub))
{
}

} // namespace Devices::TarnB::Models::Impl
