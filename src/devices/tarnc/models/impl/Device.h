#pragma once
// The current TarnC device model: the input units' device with TarnC's channels and status
// layout.
#include "devices/tarninputs/models/impl/Device.h"

namespace Devices::TarnC::Models::Impl
{

class Device : public TarnInputs::Models::Impl::Device
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);
};

} // namespace Devices::TarnC::Models::Impl
