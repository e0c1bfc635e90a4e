#pragma once
// The current TarnB device model: the input units' device with TarnB's channels and status
// layout.
#include "devices/tarninputs/models/impl/Device.h"

namespace Devices::TarnB::Models::Impl
{

class Device : public TarnInputs::Models::Impl::Device
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);
};

} // namespace Devices::TarnB::Models::Impl
