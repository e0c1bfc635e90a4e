/*
 * Fits the family's device model to the Halvek by passing its layout and channel count at
 * construction and supplying its tables through an override.
 */
#include "devices/halvek/models/impl/Device.h"

#include "devices/halvek/DeviceDefs.h"
#include "vt/lib/NotNull.h"
#include "vt/products/ProductIds.h"

namespace Devices::Halvek::Models::Impl
{

// The identity is copied, not moved: argument order is unspecified, so a move could empty it
// before the product id is read.
Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : HalvekFamily::Models::Impl::Device(
          identity, DeviceDefs::Layout,
          NumDanteChannels(Vt::Lib::NotNull(identity, "identity").ProductInfo()->ProductId()), std::move(hub))
{
}

std::uint32_t Device::NumDanteChannels(std::uint32_t productId)
{
    return productId == Vt::Products::ProductIds::Halvek16 ? DeviceDefs::NumDanteInputsHalvek16
                                                           : DeviceDefs::NumDanteInputsHalvek8;
}

const HalvekFamily::Models::ModelTables& Device::Tables() const
{
    return DeviceDefs::Tables;
}

} // namespace Devices::Halvek::Models::Impl
