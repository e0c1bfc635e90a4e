/*
 * Ties the family's device model to the HalvekMx's layout, input count and tables.
 */
#include "devices/halvekmx/models/impl/Device.h"

#include "devices/halvekmx/DeviceDefs.h"

namespace Devices::HalvekMx::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : HalvekFamily::Models::Impl::Device(std::move(identity), DeviceDefs::Layout, DeviceDefs::NumDanteInputs,
                                         std::move(hub))
{
}

const HalvekFamily::Models::ModelTables& Device::Tables() const
{
    // A static member, so the reference stays valid even after this device is gone.
    return DeviceDefs::Tables;
}

} // namespace Devices::HalvekMx::Models::Impl
