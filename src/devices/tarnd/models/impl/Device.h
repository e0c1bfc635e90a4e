#pragma once
// The device model of a TarnD with current firmware: the framework's device with sixteen Dante
// receive and transmit channels, the TarnD's filter choices, its commands, status and two
// model reports. Not started when built.
#include "devices/tarnd/models/IDevice.h"
#include "devices/tarnd/models/impl/CommandSender.h"
#include "devices/tarnd/models/impl/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::TarnD::Models::Impl
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice>
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    // What every TarnD model declares; old firmware has the legacy transport and presets.
    static std::shared_ptr<const Vt::Device::Models::DeviceInfo>
    MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, bool isLegacy);

private:
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
};

} // namespace Devices::TarnD::Models::Impl
