#pragma once
// Brennic's device model: the compact units' device over Brennic's layout.
#include "devices/brennic/DeviceDefs.h"
#include "devices/compactunits/models/impl/Device.h"

namespace Devices::Brennic::Models::Impl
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

} // namespace Devices::Brennic::Models::Impl
