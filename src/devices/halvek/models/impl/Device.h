#pragma once
// The device model of a Halvek: the family's over the Halvek's layout, with 16 Dante channels
// each way for product 111 and 8 for any other id. Not started when built.
#include "devices/halvekfamily/models/impl/Device.h"

namespace Devices::Halvek::Models::Impl
{

class Device final : public HalvekFamily::Models::Impl::Device
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    const HalvekFamily::Models::ModelTables& Tables() const override;

    // The Dante channels each way of a unit of the product.
    static std::uint32_t NumDanteChannels(std::uint32_t productId);
};

} // namespace Devices::Halvek::Models::Impl
