#pragma once
// Vennic's device model: the compact units' device over Vennic's layout.
#include "devices/compactunits/models/impl/Device.h"
#include "devices/vennic/DeviceDefs.h"

namespace Devices::Vennic::Models::Impl
{

class Device final : public CompactUnits::Models::Impl::Device
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr)
        : CompactUnits::Models::Impl::Device(std::move(identity), DeviceDefs::Layout, std::move(hub))
    {
    }
};

} // namespace Devices::Vennic::Models::Impl
