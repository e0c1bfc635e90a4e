#pragma once
// The TarnC device model for old firmware (discovery variant 0): the same commands, status block
// and views as the current model, over the framework's legacy transport and legacy presets, and
// with the legacy status receiver.
#include "devices/tarninputs/models/impl/Device.h"

namespace Devices::TarnC::Models::Impl::Legacy
{

class Device : public TarnInputs::Models::Impl::Device
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);
};

} // namespace Devices::TarnC::Models::Impl::Legacy
