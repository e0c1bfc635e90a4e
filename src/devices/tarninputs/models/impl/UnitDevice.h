#pragma once
// The current device model of one input unit: the design's device over the model's layout
// (TDefs::Layout, the model's DeviceDefs).
#include "devices/tarninputs/models/impl/Device.h"

namespace Devices::TarnInputs::Models::Impl
{

template <typename TDefs> class UnitDevice : public Device
{
public:
    explicit UnitDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                        std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr)
        : Device(std::move(identity), TDefs::Layout, std::move(hub))
    {
    }
};

} // namespace Devices::TarnInputs::Models::Impl
