#pragma once
// The device model of a HalvekMx: the family's over the HalvekMx's layout, with 32 Dante
// channels each way. Not started when built.
#include "devices/halvekfamily/models/impl/Device.h"

namespace Devices::HalvekMx::Models::Impl
{

class Device final : public HalvekFamily::Models::Impl::Device
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    const HalvekFamily::Models::ModelTables& Tables() const override;
};

} // namespace Devices::HalvekMx::Models::Impl
