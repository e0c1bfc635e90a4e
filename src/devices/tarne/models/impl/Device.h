#pragma once
// The device model of a TarnE: the framework's device with sixteen Dante receive and transmit
// channels and the TarnE's DAC filter choices, its commands, status and Settings report. Not
// started when built.
#include "devices/tarne/models/IDevice.h"
#include "devices/tarne/models/impl/CommandSender.h"
#include "devices/tarne/models/impl/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::TarnE::Models::Impl
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice>
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    static std::shared_ptr<const Vt::Device::Models::DeviceInfo>
    MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity);

private:
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
};

} // namespace Devices::TarnE::Models::Impl
